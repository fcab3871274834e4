#include "data/stored/NetTableKVO_EtablissementKVOAvantTavrin.h"

#include "app/users/ConversionIdentNumero.h"
#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/ConvertisseurVilleDepartement.h"
#include "data/stored/shared/ServiceTav_Etablissement.h"

namespace kvo {

// --- records

namespace {

// Offsets of the fields whose place differs between the layouts.
struct TypePlacesEtablissement {
  int32_t Nom, Rang, Adresse, Genre, RNE, CodePostal, Ville, Academie, Departement, TelSecretariat, TelScolarite,
      Fax, Date, RNESconet, Annee, Statut, Sensible, Origine, Chemin;
};

// The fields after the strings: the same in both layouts.
void DecoderScalaires(const uint8_t* AOctets, const TypePlacesEtablissement& P,
                      TypeContenuEtablissementKVOAvantTavrin& ANet, IPtr<IErreur>& AErreur) {
  ANet.Ident = GetLE<uint32_t>(AOctets);
  ANet.Rang = CodecNetTav::LireEnum8<TypeRangEtablissement>(AOctets[P.Rang], AErreur, "Rang");
  ANet.IdentGenreEtablissement = GetLE<uint32_t>(AOctets + P.Genre);
  ANet.DateFichiersSconet = TDateTime(GetLE<double>(AOctets + P.Date));
  ANet.AnneeScolaireSconet = GetLE<int32_t>(AOctets + P.Annee);
  ANet.Statut = CodecNetTav::LireEnum8<TypeStatutEtablissement>(AOctets[P.Statut], AErreur, "Statut");
  ANet.Sensible = AOctets[P.Sensible] != 0;
  ANet.OrigineConstruction =
      CodecNetTav::LireEnum8<TypeOrigineConstruction>(AOctets[P.Origine], AErreur, "OrigineConstruction");
}

// Each string read by AChaine(offset, capacity, field).
template <class F>
void DecoderChaines(const TypePlacesEtablissement& P, TypeContenuEtablissementKVOAvantTavrin& ANet, F AChaine) {
  ANet.Nom = AChaine(P.Nom, 255, "Nom");
  ANet.Adresse = AChaine(P.Adresse, 255, "Adresse");
  ANet.NumeroRNE = AChaine(P.RNE, 8, "NumeroRNE");
  ANet.CodePostal = AChaine(P.CodePostal, 5, "CodePostal");
  ANet.Ville = AChaine(P.Ville, 30, "Ville");
  ANet.Academie = AChaine(P.Academie, 30, "Academie");
  ANet.Departement = AChaine(P.Departement, 40, "Departement");
  ANet.TelSecretariat = AChaine(P.TelSecretariat, 20, "TelSecretariat");
  ANet.TelScolarite = AChaine(P.TelScolarite, 20, "TelScolarite");
  ANet.Fax = AChaine(P.Fax, 20, "Fax");
  ANet.NumeroRNESconet = AChaine(P.RNESconet, 8, "NumeroRNESconet");
  ANet.CheminExportationQuirane = AChaine(P.Chemin, 255, "CheminExportationQuirane");
}

constexpr TypePlacesEtablissement cPlacesAvant1500{4,   260, 264, 520, 524, 533, 539, 570, 601, 642,
                                                   663, 684, 712, 720, 732, 736, 737, 738, 739};
constexpr TypePlacesEtablissement cPlacesAvantTavrin{4,    516,  520,  1032, 1036, 1054, 1066, 1128, 1190, 1272,
                                                     1314, 1356, 1398, 1406, 1424, 1428, 1429, 1430, 1431};
static_assert(cPlacesAvant1500.Chemin + 1 + 255 + 5 == TypeNetEtablissementKVOAvant1500::cTaille);
static_assert(cPlacesAvantTavrin.Chemin + 2 + 2 * 255 == TypeNetEtablissementKVOAvantTavrin::cTaille);

}  // namespace

void TypeNetEtablissementKVOAvant1500::Decoder(const uint8_t* AOctets, TypeNetEtablissementKVOAvant1500& ANet,
                                               IPtr<IErreur>& AErreur) {
  DecoderScalaires(AOctets, cPlacesAvant1500, ANet, AErreur);
  DecoderChaines(cPlacesAvant1500, ANet, [&](int32_t AOffset, int32_t ACapacite, const char* AChamp) {
    return CodecNetTav::LireCompte8(AOctets + AOffset, ACapacite, AErreur, AChamp);
  });
}

void TypeNetEtablissementKVOAvantTavrin::Decoder(const uint8_t* AOctets, TypeNetEtablissementKVOAvantTavrin& ANet,
                                                 IPtr<IErreur>& AErreur) {
  DecoderScalaires(AOctets, cPlacesAvantTavrin, ANet, AErreur);
  DecoderChaines(cPlacesAvantTavrin, ANet, [&](int32_t AOffset, int32_t ACapacite, const char* AChamp) {
    return CodecNetTav::LireLarge(AOctets + AOffset, ACapacite, AErreur, AChamp);
  });
}

// --- conversion

IPtr<IErreur> ConvertirEtablissementKVOAvantTavrin(TNetXiKVO* ANetXi,
                                                  const TypeContenuEtablissementKVOAvantTavrin& ANet) {
  IPtr<IErreur> erreur;
  TBaseXiTav* b = ANetXi->BaseXiTav();
  IPtr<IServiceEtablissement> service = ProxyServiceEtablissement(b->ListeProxies());

  TypeEtablissement e{};
  b->FEtablissement->InitialiserArticle(e);
  e.Nom = ANet.Nom;
  e.NumeroRNE = ANet.NumeroRNE;
  e.Statut = ANet.Statut;
  e.NumeroGenreEtablissement = ConvertirIdentEnNumero(b->FGenreEtablissement, ANet.IdentGenreEtablissement, false,
                                                      0, false, erreur, b->FEtablissement);
  e.Academie = ANet.Academie;
  uint32_t numeroEtablissement = 0;
  service->CreerSurModele(e, numeroEtablissement);

  TypeCoordonneesEtablissement c;
  b->FRequetesEtablissement->InitialiserCoordonnees(c);
  c.Adresse1 = ANet.Adresse;
  c.CodePostal = ANet.CodePostal;
  c.TelSecretariat = ANet.TelSecretariat;
  c.TelScolarite = ANet.TelScolarite;
  c.Fax = ANet.Fax;
  service->ModifierCoordonnees(numeroEtablissement, c);

  TypeEtablissementBase eb{};
  b->FEtablissementBase->InitialiserArticle(eb);
  eb.Rang = ANet.Rang;
  eb.NumeroEtablissement = numeroEtablissement;
  eb.Sensible = ANet.Sensible;
  eb.DateFichiersSconet = ANet.DateFichiersSconet;
  eb.NumeroRNESconet = ANet.NumeroRNESconet;
  eb.AnneeScolaireSconet = ANet.AnneeScolaireSconet;
  eb.OrigineConstruction = ANet.OrigineConstruction;
  eb.CheminExportationQuirane = ANet.CheminExportationQuirane;
  const uint32_t numeroBase = b->FEtablissementBase->CreerCS(eb);

  // Without a converter (a base read at the writing version) nobody asks.
  TDictionnaireConvertisseurs* d = ANetXi->NetBase()->Convertisseurs();
  const QString nom = QString::fromLatin1(cTranslateurEtablissementKVOAvantTavrin);
  if (auto* convertisseur = dynamic_cast<TConvertisseurEtablissementKVOAvantTavrin*>(d ? d->Get(nom) : nullptr)) {
    convertisseur->AjouterTranslation(ANet.Ident, b->FEtablissementBase->Get(numeroBase).Ident);
    convertisseur->MemoriserLocalisation(numeroBase, ANet.Ville);
  }
  return erreur;
}

void TConvertisseurEtablissementKVOAvantTavrin::MemoriserLocalisation(uint32_t ANumeroEtablissementBase,
                                                                      const QString& AVille) {
  FLocalisations.append({ANumeroEtablissementBase, AVille});
}

void TConvertisseurEtablissementKVOAvantTavrin::TraiterPostLecture() {
  if (!FBaseXiTav) return;
  Owned<TConvertisseurVilleDepartement> villes(Create<TConvertisseurVilleDepartement>(FBaseXiTav));
  for (const auto& [numeroBase, ville] : std::as_const(FLocalisations)) {
    // The base has been read: a failure here must not lose it.
    try {
      uint32_t numeroVille = 0, numeroDepartement = 0;
      villes->ConvertirDepuisLibelles(QString(), ville, numeroVille, numeroDepartement);
      if (!numeroVille && !numeroDepartement) continue;
      const TypeEtablissementBase* eb = FBaseXiTav->FEtablissementBase->Contenu(numeroBase);
      if (!eb) continue;
      TypeCoordonneesEtablissement c = FBaseXiTav->FRequetesEtablissement->GetCoordonnees(eb->NumeroEtablissement);
      c.NumeroVille = numeroVille;
      c.NumeroDepartement = numeroDepartement;
      ProxyServiceEtablissement(FBaseXiTav->ListeProxies())->ModifierCoordonnees(eb->NumeroEtablissement, c);
    } catch (const Exception&) {
      // that establishment keeps its contact details without town
    }
  }
  FLocalisations.clear();
}

// --- instantiator

namespace {

const TypeLecteurNetXiKVO cLecteursEtablissementKVOAvantTavrin[] = {
    {{14, 0, 99, 0}, &CreerNetXi<TNetEtablissementKVOAvant1500>},
    {{16, 0, 0, 0}, &CreerNetXi<TNetEtablissementKVOAvantTavrin>},
};

}  // namespace

std::span<const TypeLecteurNetXiKVO> TInstanciateurEtablissementKVOAvantTavrin::Lecteurs() {
  return cLecteursEtablissementKVOAvantTavrin;
}

TNetXi* TInstanciateurEtablissementKVOAvantTavrin::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(ANetBase, ChoisirLecteurKVO(cLecteursEtablissementKVOAvantTavrin, nullptr, ANetBase),
                                    nullptr, QStringLiteral("ETABLISSEMENTKVOAVANTTAVRIN"));
  TDictionnaireConvertisseurs* d = ANetBase->Convertisseurs();
  const QString nom = QString::fromLatin1(cTranslateurEtablissementKVOAvantTavrin);
  // A base declared again for the same file keeps the converter it has.
  if (net && d && !d->Get(nom))
    d->AjouterTranslateur(nom, Create<TConvertisseurEtablissementKVOAvantTavrin>(
                                   dynamic_cast<TBaseXiTav*>(ANetBase->BaseXi())));
  return net;
}

}  // namespace kvo
