#include "data/stored/WinFormatterKVO.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>

#include "core/objects/ObjetSerialisable.h"
#include "core/persistence/CommandeModification.h"
#include "core/rtl/Encoding.h"
#include "core/rtl/Format.h"
#include "core/rtl/LittleEndian.h"
#include "core/rtl/Strings.h"
#include "data/stored/shared/NetXiTav.h"

namespace kvo {

namespace {

// "the same name in capitals": the lookup ignores case, the result does not.
constexpr TypeRenommageNetDonnee RenommagesKVO[] = {
    {"ABSENCE", "ABSENCERESSOURCE"},
    {"COURRIERENVOYE", "LETTREENVOYEE"},
    {"LETTRETYPE", "LETTRETYPE"},
    {"MOTIFABSENCE", "MOTIFABSENCERESSOURCE"},
    {"MOTIFSORTIE", "MOTIFDESORTIE"},
    {"PERIODE", "PERIODECALENDRIER"},
    {"PERIODESESSIONCONSEIL", "PERIODENOTATION"},
    {"REGIME", "REGIMEELEVE"},
    {"RELATIONALTERNANCEPERIODECALENDRIER", "RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER"},
    {"RELATIONPROFPOLEDISCIPLINAIRE", "RELATIONPROFPOLEDISCIPLINAIRE"},
    {"RELATIONSERVICEMATIEREMEF", "RELATIONSERVICEPREVISIONNELMATIEREMEF"},
    {"WINSAISIEPRECISION", "SAISIEPRECISION"},
    {"SMS", "SMSENVOYE"},
    {"ETABLISSEMENT", "ETABLISSEMENTKVOAVANTTAVRIN"},
};

// ACompte bytes at APosition; false when the stream holds fewer. The position
// is kept.
bool LireOctetsA(TStream* AFlux, int64_t APosition, uint8_t* AOctets, int64_t ACompte) {
  if (!AFlux) return false;
  const int64_t position = AFlux->Position();
  bool lu = false;
  if (AFlux->Size() >= APosition + ACompte) {
    AFlux->SetPosition(APosition);
    lu = AFlux->Read(AOctets, ACompte) == ACompte;
  }
  AFlux->SetPosition(position);
  return lu;
}

// A TypeVersion as stored: name (length byte + 255 bytes), then four u32.
TypeVersion VersionDepuisOctets(const uint8_t* AOctets) {
  TypeVersion v;
  TypeNomApplication& nom = v.NomApplication;
  nom.FLongueur = AOctets[0];
  std::memcpy(nom.FCaracteres.data(), AOctets + 1, nom.FCaracteres.size());
  constexpr int numeros = 1 + int(sizeof nom.FCaracteres);
  v.NoVersion = GetLE<uint32_t>(AOctets + numeros);
  v.NoSousVersion = GetLE<uint32_t>(AOctets + numeros + 4);
  v.NoRelease = GetLE<uint32_t>(AOctets + numeros + 8);
  v.NoSousRelease = GetLE<uint32_t>(AOctets + numeros + 12);
  return v;
}

}  // namespace

std::span<const TypeRenommageNetDonnee> RenommagesNetDonneesKVO() { return RenommagesKVO; }

QString TraduireNomNetDonneeKVO(const QString& ANom, const TypeVersion& AVersionLue,
                                std::span<const TypeRenommageNetDonnee> ARenommages) {
  // The school exams' unit kept its older name in some files of every version.
  if (SameText(ANom, QStringLiteral("EXAMENTAVLAIRE"))) return QStringLiteral("EXAMENSCOLAIRE");
  if (!TypeVersion::PlusAncienneQueNumeros(AVersionLue, 15, 0, 99, 0, 3)) return ANom;
  for (const TypeRenommageNetDonnee& r : ARenommages)
    if (SameText(ANom, QString::fromLatin1(r.NomFichier))) return QString::fromLatin1(r.NomActuel);
  return ANom;
}

TFormatSerialisation TWinFormatterKVO14::FormatCommandes() { return TFSFichierCommandesPlusFormat::Instance(); }

TypeTaillesEntetes TypeTaillesEntetes::Decoder(const uint8_t* AOctets) {
  TypeTaillesEntetes t;
  t.Signature = GetLE<uint16_t>(AOctets);
  t.TailleEnteteBase = GetLE<int32_t>(AOctets + 4);
  t.TailleParametresBase = GetLE<int32_t>(AOctets + 8);
  t.TailleEnteteTable = GetLE<int32_t>(AOctets + 12);
  t.TailleEntetePage = GetLE<int32_t>(AOctets + 16);
  return t;
}

TypeEnteteBase TypeEnteteBase::Decoder(const uint8_t* AOctets) {
  TypeEnteteBase e;
  e.Version = VersionDepuisOctets(AOctets);
  e.NombreTables = GetLE<uint32_t>(AOctets + 272);
  return e;
}

TypeEnteteTable TypeEnteteTable::Decoder(const uint8_t* AOctets) {
  TypeEnteteTable e;
  // The name's slot holds 131 characters, whatever its length byte says.
  const int32_t longueur = std::min<int32_t>(AOctets[0], cCapaciteNom);
  e.NomTable = TEncodage::ANSI().Decoder(reinterpret_cast<const char*>(AOctets + 1), longueur);
  e.TailleArticle = GetLE<uint32_t>(AOctets + 132);
  e.PremierePage = GetLE<int32_t>(AOctets + 136);
  e.DernierePage = GetLE<int32_t>(AOctets + 140);
  for (size_t i = 0; i < e.InfosEntete.size(); ++i) e.InfosEntete[i] = GetLE<uint32_t>(AOctets + 144 + 4 * i);
  return e;
}

int32_t TWinFormatterKVO10::InfosVersionFichier(TypeVersion& AVersion, TypeProduitVarnholt& AProduit) {
  AProduit = Classe()->GetProduitVarnholt();
  uint8_t octets[TypeEnteteBase::cTaille];
  if (!LireOctetsA(GetStream(), TailleTaillesEntetes, octets, TypeEnteteBase::cTaille)) {
    AVersion = {};
    return -1;
  }
  AVersion = TypeEnteteBase::Decoder(octets).Version;
  return 1;
}

void TWinFormatterKVO10::LeverErreurEntete() {
  throw EExceptionLectureStream(QStringLiteral("LireDonnee : Erreur lecture de l'entête"));
}

void TWinFormatterKVO10::LireEnteteFichier(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  FEnteteLu = false;
  FTableEnCours = 0;
  FTailles = {};
  FEnteteBase = {};
  TStream* flux = GetStream();
  const IPtr<IErreur> erreurEntete = TErreur::Creer(Format("LireEnteteFichier %s : Erreur chargement", {FNomFichier}));
  uint8_t tailles[TypeTaillesEntetes::cTaille];
  if (flux->Read(tailles, TypeTaillesEntetes::cTaille) != TypeTaillesEntetes::cTaille) {
    AErreur = erreurEntete;
    return;
  }
  FTailles = TypeTaillesEntetes::Decoder(tailles);
  // The base header's record holds 276 bytes: a larger size cannot be its,
  // a smaller one would not even hold the version.
  if (FTailles.TailleEnteteBase < TypeEnteteBase::cTailleMinimale ||
      FTailles.TailleEnteteBase > TypeEnteteBase::cTaille) {
    AErreur = erreurEntete;
    return;
  }
  uint8_t entete[TypeEnteteBase::cTaille] = {};
  if (flux->Read(entete, FTailles.TailleEnteteBase) != FTailles.TailleEnteteBase) {
    AErreur = erreurEntete;
    return;
  }
  FEnteteBase = TypeEnteteBase::Decoder(entete);
  if (FAppelsBase.VersionLue) FAppelsBase.VersionLue(FEnteteBase.Version);
  if (FAppelsBase.LireParametres) {
    AErreur = FAppelsBase.LireParametres(this);
    if (AErreur) return;
  }
  const int64_t premiereTable =
      int64_t(TailleTaillesEntetes) + FTailles.TailleEnteteBase + int64_t(FTailles.TailleParametresBase);
  if (FTailles.TailleParametresBase < 0 || premiereTable > flux->Size()) {
    AErreur = erreurEntete;
    return;
  }
  flux->SetPosition(premiereTable);
  FEnteteLu = true;
}

bool TWinFormatterKVO10::NetDonneeSuivante() {
  if (!FEnteteLu) return false;
  ++FTableEnCours;
  return FTableEnCours < FEnteteBase.NombreTables;
}

void TWinFormatterKVO10::LirePages(int32_t APremiere, int32_t ATailleArticle,
                                   const std::function<void(const QByteArray&, int64_t)>& AArticle) {
  TStream* flux = GetStream();
  const int64_t taille = flux->Size();
  // The pages read, by their first byte and their end: a page met again, or
  // over another, is a chain that would not end or a file out of step.
  std::map<int64_t, int64_t> lues;
  QByteArray article(ATailleArticle, '\0');
  for (int64_t page = APremiere; page > 0;) {
    if (page > taille - TailleEntetePage) LeverErreurEntete();
    flux->SetPosition(page);
    uint8_t entete[TailleEntetePage];
    if (flux->Read(entete, TailleEntetePage) != TailleEntetePage) LeverErreurEntete();
    const int32_t longueur = GetLE<int32_t>(entete);
    const int32_t suivante = GetLE<int32_t>(entete + 4);
    if (longueur < TailleEntetePage || page + longueur > taille) LeverErreurEntete();
    const int64_t fin = page + longueur;
    auto apres = lues.lower_bound(page);
    if (apres != lues.end() && apres->first < fin) LeverErreurEntete();
    if (apres != lues.begin() && std::prev(apres)->second > page) LeverErreurEntete();
    lues.emplace(page, fin);
    for (int64_t position = page + TailleEntetePage; position < fin; position += ATailleArticle) {
      // Records that overrun their page belong to another record size.
      if (position + ATailleArticle > fin) LeverErreurEntete();
      flux->SetPosition(position);
      if (flux->Read(article.data(), ATailleArticle) != ATailleArticle) LeverErreurEntete();
      AArticle(article, position);
    }
    page = suivante;
  }
}

TCustomNetDonnee* TWinFormatterKVO10::LireNetDonneeSuivante(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  TStream* flux = GetStream();
  uint8_t octets[TypeEnteteTable::cTaille];
  if (flux->Read(octets, TypeEnteteTable::cTaille) != TypeEnteteTable::cTaille) LeverErreurEntete();
  FEnteteTable = TypeEnteteTable::Decoder(octets);
  const int64_t finEntete = flux->Position();
  // A table the base does not know is skipped, its pages unread.
  auto* table = dynamic_cast<TNetXi*>(FAppelsBase.NetDonnee ? FAppelsBase.NetDonnee(FEnteteTable.NomTable) : nullptr);
  if (!table) return nullptr;
  const QString titre = Format("LireDonnee de %s en erreur", {table->NomDonnee()});
  auto* commune = dynamic_cast<TNetXiCommunProduits*>(table);
  if (commune) AjouterSousErreur(commune->FaireAvantLectureDonnee_PourKVO13().get(), AErreur, titre);
  // Every layout of these files is a plain block.
  const int32_t tailleArticle = table->TailleNetArticle();
  if (!table->InfosArticle().TailleNetArticlePersistanteFixe || tailleArticle <= 0)
    throw EExceptionLectureStream(
        Format("LireDonnee %s : articles de taille variable, illisibles dans ce format", {table->NomDonnee()}));
  // An old table without in-memory table only converts its records.
  if (table->Xi()) table->Xi()->SetCompteurIdent(FEnteteTable.InfosEntete[0]);
  LirePages(FEnteteTable.PremierePage, tailleArticle, [&](const QByteArray& AArticle, int64_t APosition) {
    IPtr<IErreur> e;
    table->ChargerNetArticle(AArticle, APosition, e, QStringLiteral("Erreur création doublon"));
    AjouterSousErreur(e.get(), AErreur, titre);
  });
  flux->SetPosition(finEntete);
  if (commune) AjouterSousErreur(commune->FaireApresLectureDonnee_PourKVO13().get(), AErreur, titre);
  return table;
}

int32_t TWinFormatterKVOAvant10::InfosVersionFichier(TypeVersion& AVersion, TypeProduitVarnholt& AProduit) {
  AProduit = Classe()->GetProduitVarnholt();
  AVersion = {};
  uint8_t octets[TailleEntete];
  if (!LireOctetsA(GetStream(), 0, octets, TailleEntete)) return -1;
  AVersion.NoVersion = GetLE<uint16_t>(octets + 2);
  AVersion.NoSousVersion = GetLE<uint16_t>(octets + 4);
  AVersion.NoRelease = GetLE<uint16_t>(octets + 6);
  AVersion.NoSousRelease = GetLE<uint16_t>(octets + 8);
  return 1;
}

void InitialiserModule_WinFormatterKVO() {
  const TClass classes[] = {&TCustomNetDataBaseFormatterKVO::StaticClass(), &TWinFormatterKVO16::StaticClass(),
                            &TWinFormatterKVO15::StaticClass(),             &TWinFormatterKVO14::StaticClass(),
                            &TWinFormatterKVO10::StaticClass(),             &TWinFormatterKVOAvant10::StaticClass()};
  for (TClass c : classes) DeclarerMetaInfoClasse(c);
}

}  // namespace kvo
