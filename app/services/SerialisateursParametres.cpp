#include "app/services/SerialisateursParametres.h"

#include <cstring>

#include "core/persistence/NetXi.h"
#include "core/rtl/Format.h"
#include "core/rtl/LittleEndian.h"

namespace kvo {

namespace {

using TOctets = TValeurParametre::TOctets;
using TListe = TValeurParametre::TListe;

void Verifier(int32_t ALu) {
  if (ALu < 0) TCustomFormatter::LeverErreurLecture();
}

void VerifierEcriture(int32_t AEcrit) {
  if (AEcrit < 0) TCustomFormatter::LeverErreurEcriture();
}

void VerifierRestant(IFormatter* AFormateur, int64_t ABesoin) {
  if (ABesoin < 0 || ABesoin > AFormateur->GetStream()->Restant()) TCustomFormatter::LeverErreurLecture();
}

void EcrireBloc(IFormatter* AFormatter, const QString& ANom, const QString& AValeur) {
  AFormatter->WriteStartingBlock(ANom);
  AFormatter->WriteString(AValeur);
  AFormatter->WriteEndingBlock();
}

void EcrireBlocEntier(IFormatter* AFormatter, const QString& ANom, int32_t AValeur) {
  AFormatter->WriteStartingBlock(ANom);
  AFormatter->WriteInteger(AValeur);
  AFormatter->WriteEndingBlock();
}

QString NomClasse(IInterface* AInterface) {
  auto* o = dynamic_cast<TObject*>(AInterface);
  return o ? o->ClassName() : QStringLiteral("?");
}

[[noreturn]] void LeverFormeIncorrecte(const QString& ANom, const char* AAttendu) {
  throw Exception(Format(QStringLiteral("La valeur du paramètre %s n'est pas %s"), {ANom, AAttendu}));
}

}  // namespace

// --- TSerialisateurParametre

TConteneurParametre* TSerialisateurParametre::CreerConteneur(TGestionnaireConteneurs*, const QString& ANom) {
  return Create<TConteneurParametre>(ANom);
}

void TSerialisateurParametre::SerialiserTraceInvocation(IFormatter* AFormatter, TFormatSerialisation) {
  EcrireBloc(AFormatter, QStringLiteral("Classe"), ClassName());
  EcrireDescription(AFormatter);
}

// --- raw

TSerialisateurParametreRaw* TSerialisateurParametreRaw::Creer(int32_t ATaille) {
  auto* s = Create<TSerialisateurParametreRaw>();
  s->FTaille = ATaille;
  return s;
}

void TSerialisateurParametreRaw::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                        bool) {
  const TOctets* o = AConteneur->FValeur.Si<TOctets>();
  if (!o && !AConteneur->FValeur.EstVide()) LeverFormeIncorrecte(AConteneur->Nom(), "une suite d'octets");
  if (o && o->size() != FTaille)
    throw Exception(Format(QStringLiteral("La valeur du paramètre %s a %d octets au lieu de %d"),
                           {AConteneur->Nom(), int32_t(o->size()), FTaille}));
  for (int32_t i = 0; i < FTaille; ++i) VerifierEcriture(AFormateur->WriteByte(o ? (*o)[i] : uint8_t(0)));
}

void TSerialisateurParametreRaw::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                        bool) {
  VerifierRestant(AFormateur, FTaille);
  TOctets& o = AConteneur->FValeur.Comme<TOctets>();
  o.resize(FTaille);
  for (int32_t i = 0; i < FTaille; ++i) Verifier(AFormateur->ReadByte(o[i]));
}

void TSerialisateurParametreRaw::SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteInteger(FTaille);
}

void TSerialisateurParametreRaw::DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::DeserialiserTout(AFormatter, AFormat);
  Verifier(AFormatter->ReadInteger(FTaille));
  if (FTaille < 0) TCustomFormatter::LeverErreurLecture();
}

void TSerialisateurParametreRaw::EcrireDescription(IFormatter* AFormatter) {
  EcrireBlocEntier(AFormatter, QStringLiteral("Taille"), FTaille);
}

// --- strings

void TSerialisateurParametreString::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                           bool) {
  const QString* s = AConteneur->FValeur.Si<QString>();
  if (!s && !AConteneur->FValeur.EstVide()) LeverFormeIncorrecte(AConteneur->Nom(), "une chaîne");
  VerifierEcriture(AFormateur->WriteString(s ? *s : QString()));
}

void TSerialisateurParametreString::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                           bool) {
  QString s;
  Verifier(AFormateur->ReadString(s));
  AConteneur->FValeur.Comme<QString>() = std::move(s);
}

// --- interface

TSerialisateurParametreInterface* TSerialisateurParametreInterface::Creer(const TGUID& AGuid) {
  auto* s = Create<TSerialisateurParametreInterface>();
  s->FGuid = AGuid;
  return s;
}

void TSerialisateurParametreInterface::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                              bool ASurPlace) {
  const IPtr<IInterface>* i = AConteneur->FValeur.Si<IPtr<IInterface>>();
  if (!i && !AConteneur->FValeur.EstVide()) LeverFormeIncorrecte(AConteneur->Nom(), "une interface");
  IInterface* intf = i ? i->get() : nullptr;
  if (!ASurPlace)
    AFormateur->SerialiserInterface(intf, TFSComplet::Instance());
  else if (intf)
    TFSComplet::Instance()->SerialiserInterface(intf, AFormateur);
}

void TSerialisateurParametreInterface::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                              bool ASurPlace) {
  if (ASurPlace) {
    const IPtr<IInterface>* i = AConteneur->FValeur.Si<IPtr<IInterface>>();
    if (i && *i) TFSComplet::Instance()->DeserialiserInterface(i->get(), AFormateur);
    return;
  }
  IPtr<IInterface> lu = AFormateur->DeserialiserInterface(TFSComplet::Instance());
  if (lu) {
    // Counting is the object's: the query's reference goes back through the
    // canonical pointer.
    void* intf = nullptr;
    if (lu->QueryInterface(FGuid, &intf) != S_OK)
      throw EReadError(Format(QStringLiteral("L'objet %s lu pour le paramètre %s ne gère pas l'interface %s"),
                              {NomClasse(lu.get()), AConteneur->Nom(), GUIDToString(FGuid)}));
    lu->Release();
  }
  AConteneur->FValeur.Comme<IPtr<IInterface>>() = std::move(lu);
}

void TSerialisateurParametreInterface::SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteGUID(FGuid);
}

void TSerialisateurParametreInterface::DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::DeserialiserTout(AFormatter, AFormat);
  Verifier(AFormatter->ReadGUID(FGuid));
}

void TSerialisateurParametreInterface::EcrireDescription(IFormatter* AFormatter) {
  AFormatter->WriteStartingBlock(QStringLiteral("Guid"));
  AFormatter->WriteGUID(FGuid);
  AFormatter->WriteEndingBlock();
}

// --- object

TSerialisateurParametreObject* TSerialisateurParametreObject::Creer(TClass AClasse) {
  auto* s = Create<TSerialisateurParametreObject>();
  if (AClasse) s->FClasse = AClasse;
  return s;
}

void TSerialisateurParametreObject::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                           bool ASurPlace) {
  const TObjetParametre* o = AConteneur->FValeur.Si<TObjetParametre>();
  if (!o && !AConteneur->FValeur.EstVide()) LeverFormeIncorrecte(AConteneur->Nom(), "un objet");
  TObject* objet = o ? o->Objet() : nullptr;
  if (!ASurPlace)
    AFormateur->SerialiserObjet(objet, TFSComplet::Instance());
  else if (objet)
    TFSComplet::Instance()->SerialiserObjet(objet, AFormateur);
}

void TSerialisateurParametreObject::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                           bool ASurPlace) {
  if (ASurPlace) {
    const TObjetParametre* o = AConteneur->FValeur.Si<TObjetParametre>();
    if (o && o->Objet()) TFSComplet::Instance()->DeserialiserObjet(o->Objet(), AFormateur);
    return;
  }
  // The class the stream names is checked before anything is built.
  TObject* lu = AFormateur->DeserialiserObjet(TFSComplet::Instance(), FClasse);
  AConteneur->FValeur.Comme<TObjetParametre>() = TObjetParametre(lu, true);
}

// --- record

TSerialisateurParametreRecord::TSerialisateurParametreRecord(bool ADetacher)
    : TSerialisateurParametre(ADetacher), FInfoChamps(Create<TListeInfoParametresServiceInvocable>(false)) {}

TSerialisateurParametreRecord* TSerialisateurParametreRecord::Creer(int32_t ATaille) {
  auto* s = Create<TSerialisateurParametreRecord>();
  s->FTaille = ATaille;
  return s;
}

TInfoParametreServiceInvocable* TSerialisateurParametreRecord::GetInfoSousParametreDeNom(const QString& ANom) {
  return FInfoChamps->InfoDeNom(ANom);
}

void TSerialisateurParametreRecord::Enregistrer(TInfosParametresParNomComplet* AInfos) {
  FInfoChamps->Enregistrer(AInfos);
}

TConteneurParametre* TSerialisateurParametreRecord::CreerConteneur(TGestionnaireConteneurs* AGestionnaire,
                                                                   const QString& ANom) {
  std::vector<TConteneurParametre*> champs;
  for (int32_t i = 0; i < FInfoChamps->Nombre(); ++i) champs.push_back(AGestionnaire->GetOrCreate(FInfoChamps->Info(i)));
  TConteneurParametre* c = Create<TConteneurParametre>(ANom);
  c->FSousConteneurs = std::move(champs);
  return c;
}

void TSerialisateurParametreRecord::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                           bool ASurPlace) {
  const TListe* l = AConteneur->FValeur.Si<TListe>();
  const int32_t n = FInfoChamps->Nombre();
  if ((!l && !AConteneur->FValeur.EstVide()) || (l && int32_t(l->size()) != n))
    LeverFormeIncorrecte(AConteneur->Nom(), "un enregistrement");
  // Every field is in its container before any is written: a number reads
  // its kind from a sibling field.
  for (int32_t i = 0; i < n; ++i) {
    TConteneurParametre* champ = AConteneur->FSousConteneurs[std::size_t(i)];
    if (l)
      champ->FValeur = (*l)[std::size_t(i)];
    else
      champ->FValeur.Vider();
  }
  for (int32_t i = 0; i < n; ++i)
    FInfoChamps->Info(i)->Serialisateur()->ConteneurVersFormateur(AConteneur->FSousConteneurs[std::size_t(i)],
                                                                  AFormateur, ASurPlace);
}

void TSerialisateurParametreRecord::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                           bool ASurPlace) {
  const int32_t n = FInfoChamps->Nombre();
  TListe* existante = AConteneur->FValeur.Si<TListe>();
  TListe champs(static_cast<std::size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    TConteneurParametre* champ = AConteneur->FSousConteneurs[std::size_t(i)];
    if (ASurPlace && existante && int32_t(existante->size()) == n)
      champ->FValeur = (*existante)[std::size_t(i)];
    else
      champ->FValeur.Vider();
    FInfoChamps->Info(i)->Serialisateur()->FormateurVersConteneur(champ, AFormateur, ASurPlace);
    champs[std::size_t(i)] = std::move(champ->FValeur);
    champ->FValeur.Vider();
  }
  AConteneur->FValeur.Comme<TListe>() = std::move(champs);
}

void TSerialisateurParametreRecord::SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteInteger(FTaille);
  AFormatter->SerialiserObjet(FInfoChamps.get(), TFSComplet::Instance());
}

void TSerialisateurParametreRecord::DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::DeserialiserTout(AFormatter, AFormat);
  Verifier(AFormatter->ReadInteger(FTaille));
  TObject* lu = AFormatter->DeserialiserObjet(TFSComplet::Instance(), &TListeInfoParametresServiceInvocable::StaticClass());
  if (!lu) TCustomFormatter::LeverErreurLecture();
  FInfoChamps.reset(static_cast<TListeInfoParametresServiceInvocable*>(lu));
}

void TSerialisateurParametreRecord::EcrireDescription(IFormatter* AFormatter) {
  EcrireBlocEntier(AFormatter, QStringLiteral("Taille"), FTaille);
  AFormatter->WriteStartingBlock(QStringLiteral("InfoChamps"));
  TFSTraceInfoInvocation::Instance()->SerialiserInterface(static_cast<ISerialisableTraceInvocation*>(FInfoChamps.get()),
                                                         AFormatter);
  AFormatter->WriteEndingBlock();
}

// --- arrays

TSerialisateurParametreTableau::TSerialisateurParametreTableau(bool ADetacher)
    : TSerialisateurParametre(ADetacher), FSousParametreElements(Create<TInfoParametreServiceInvocable>(false)) {
  FSousParametreElements->FNom = QStringLiteral("Elements");
}

TInfoParametreServiceInvocable* TSerialisateurParametreTableau::GetInfoSousParametreDeNom(const QString& ANom) {
  const qsizetype point = ANom.indexOf(u'.');
  if (point < 0) return FSousParametreElements.get();
  return FSousParametreElements->GetInfoSousParametreDeNomEx(ANom.mid(point + 1));
}

void TSerialisateurParametreTableau::Enregistrer(TInfosParametresParNomComplet* AInfos) {
  AInfos->EnregistrerParametre(FSousParametreElements.get());
  if (FSousParametreElements->FSerialisateur) FSousParametreElements->FSerialisateur->Enregistrer(AInfos);
}

TConteneurParametre* TSerialisateurParametreTableau::CreerConteneur(TGestionnaireConteneurs* AGestionnaire,
                                                                    const QString& ANom) {
  TConteneurParametre* elements = AGestionnaire->GetOrCreate(FSousParametreElements.get());
  TConteneurParametre* c = Create<TConteneurParametre>(ANom);
  c->FSousConteneurs = {elements};
  return c;
}

void TSerialisateurParametreTableau::EcrireElement(TConteneurParametre* AConteneur, const TValeurParametre& AElement,
                                                   IFormatter* AFormateur) {
  TConteneurParametre* element = AConteneur->FSousConteneurs.front();
  element->FValeur = AElement;
  FSousParametreElements->Serialisateur()->ConteneurVersFormateur(element, AFormateur, false);
}

void TSerialisateurParametreTableau::LireElement(TConteneurParametre* AConteneur, TValeurParametre& AElement,
                                                 IFormatter* AFormateur) {
  TConteneurParametre* element = AConteneur->FSousConteneurs.front();
  element->FValeur.Vider();
  FSousParametreElements->Serialisateur()->FormateurVersConteneur(element, AFormateur, false);
  AElement = std::move(element->FValeur);
  element->FValeur.Vider();
}

void TSerialisateurParametreTableau::SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::SerialiserTout(AFormatter, AFormat);
  FSousParametreElements->EcrireForme(AFormatter);
}

void TSerialisateurParametreTableau::DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::DeserialiserTout(AFormatter, AFormat);
  FSousParametreElements->LireForme(AFormatter);
}

void TSerialisateurParametreTableau::EcrireDescription(IFormatter* AFormatter) {
  AFormatter->WriteStartingBlock(QStringLiteral("SousParametreElements"));
  TFSTraceInfoInvocation::Instance()->SerialiserInterface(
      static_cast<ISerialisableTraceInvocation*>(FSousParametreElements.get()), AFormatter);
  AFormatter->WriteEndingBlock();
}

namespace {

// The bytes of one value of the elements, -1 when they are not bytes.
int32_t TailleBruteElements(TInfoParametreServiceInvocable* AElements) {
  auto* s = dynamic_cast<TSerialisateurParametre*>(AElements->FSerialisateur.get());
  return s ? s->TailleBrute() : -1;
}

// The binary formatter itself writes raw elements as one block: the same
// bytes as one write per byte. Any other formatter gets them byte by byte.
TBinaryFormatter* FormateurBinaireBrut(TInfoParametreServiceInvocable* AElements, IFormatter* AFormateur) {
  auto* s = dynamic_cast<TObject*>(AElements->FSerialisateur.get());
  if (!s || &s->ClassType() != &TSerialisateurParametreRaw::StaticClass()) return nullptr;
  auto* f = dynamic_cast<TBinaryFormatter*>(AFormateur);
  return f && &f->ClassType() == &TBinaryFormatter::StaticClass() ? f : nullptr;
}

}  // namespace

void TSerialisateurParametreTableauDynamique::ConteneurVersFormateur(TConteneurParametre* AConteneur,
                                                                     IFormatter* AFormateur, bool) {
  if (const TOctets* o = AConteneur->FValeur.Si<TOctets>()) {
    const int32_t taille = TailleBruteElements(FSousParametreElements.get());
    if (taille <= 0 || o->size() % taille != 0) LeverFormeIncorrecte(AConteneur->Nom(), "un tableau");
    const int32_t n = int32_t(o->size() / taille);
    VerifierEcriture(AFormateur->WriteInteger(n));
    if (TBinaryFormatter* f = FormateurBinaireBrut(FSousParametreElements.get(), AFormateur)) {
      VerifierEcriture(f->WriteBuffer(o->data(), int32_t(o->size())));
      return;
    }
    TValeurParametre element;
    TOctets& octets = element.Comme<TOctets>();
    octets.resize(taille);
    for (int32_t i = 0; i < n; ++i) {
      std::memcpy(octets.data(), o->data() + qsizetype(i) * taille, std::size_t(taille));
      EcrireElement(AConteneur, element, AFormateur);
    }
    return;
  }
  const TListe* l = AConteneur->FValeur.Si<TListe>();
  if (!l && !AConteneur->FValeur.EstVide()) LeverFormeIncorrecte(AConteneur->Nom(), "un tableau");
  VerifierEcriture(AFormateur->WriteInteger(l ? int32_t(l->size()) : 0));
  if (l)
    for (const TValeurParametre& e : *l) EcrireElement(AConteneur, e, AFormateur);
}

void TSerialisateurParametreTableauDynamique::FormateurVersConteneur(TConteneurParametre* AConteneur,
                                                                     IFormatter* AFormateur, bool) {
  int32_t n = 0;
  Verifier(AFormateur->ReadInteger(n));
  // Every element takes at least a byte: a count beyond what is left is a
  // reader out of step, refused before anything is allocated.
  VerifierRestant(AFormateur, n);
  const int32_t taille = TailleBruteElements(FSousParametreElements.get());
  if (taille > 0) {
    VerifierRestant(AFormateur, int64_t(n) * taille);
    TOctets octets;
    if (TBinaryFormatter* f = FormateurBinaireBrut(FSousParametreElements.get(), AFormateur)) {
      octets.resize(qsizetype(n) * taille);
      Verifier(f->ReadBuffer(octets.data(), int32_t(octets.size())));
    } else {
      octets.reserve(qsizetype(n) * taille);
      TValeurParametre element;
      for (int32_t i = 0; i < n; ++i) {
        LireElement(AConteneur, element, AFormateur);
        const TOctets* e = element.Si<TOctets>();
        if (!e || e->size() != taille) LeverFormeIncorrecte(AConteneur->Nom(), "un tableau");
        octets.append(e->data(), e->size());
      }
    }
    AConteneur->FValeur.Comme<TOctets>() = std::move(octets);
    return;
  }
  TListe l;
  l.reserve(std::size_t(n));
  for (int32_t i = 0; i < n; ++i) LireElement(AConteneur, l.emplace_back(), AFormateur);
  AConteneur->FValeur.Comme<TListe>() = std::move(l);
}

TSerialisateurParametreTableauTailleFixe* TSerialisateurParametreTableauTailleFixe::Creer(int32_t ANombreElements) {
  auto* s = Create<TSerialisateurParametreTableauTailleFixe>();
  s->FNombreElements = ANombreElements;
  return s;
}

int32_t TSerialisateurParametreTableauTailleFixe::TailleMemoire() {
  const int32_t element = FSousParametreElements->FSerialisateur ? FSousParametreElements->FSerialisateur->TailleMemoire() : 4;
  return element * FNombreElements;
}

void TSerialisateurParametreTableauTailleFixe::ConteneurVersFormateur(TConteneurParametre* AConteneur,
                                                                      IFormatter* AFormateur, bool) {
  const TListe* l = AConteneur->FValeur.Si<TListe>();
  if ((!l && !AConteneur->FValeur.EstVide()) || (l && int32_t(l->size()) != FNombreElements))
    LeverFormeIncorrecte(AConteneur->Nom(), "un tableau de taille fixe");
  const TValeurParametre vide;
  for (int32_t i = 0; i < FNombreElements; ++i) EcrireElement(AConteneur, l ? (*l)[std::size_t(i)] : vide, AFormateur);
}

void TSerialisateurParametreTableauTailleFixe::FormateurVersConteneur(TConteneurParametre* AConteneur,
                                                                      IFormatter* AFormateur, bool) {
  TListe l;
  for (int32_t i = 0; i < FNombreElements; ++i) LireElement(AConteneur, l.emplace_back(), AFormateur);
  AConteneur->FValeur.Comme<TListe>() = std::move(l);
}

void TSerialisateurParametreTableauTailleFixe::SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteInteger(FNombreElements);
}

void TSerialisateurParametreTableauTailleFixe::DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::DeserialiserTout(AFormatter, AFormat);
  Verifier(AFormatter->ReadInteger(FNombreElements));
  if (FNombreElements < 0) TCustomFormatter::LeverErreurLecture();
}

void TSerialisateurParametreTableauTailleFixe::EcrireDescription(IFormatter* AFormatter) {
  inherited::EcrireDescription(AFormatter);
  EcrireBlocEntier(AFormatter, QStringLiteral("NombreElements"), FNombreElements);
}

// --- Cardinal and article numbers

uint32_t TSerialisateurParametreCardinal::Valeur(const TConteneurParametre* AConteneur) {
  const TOctets* o = AConteneur->FValeur.Si<TOctets>();
  if (!o) {
    if (!AConteneur->FValeur.EstVide()) LeverFormeIncorrecte(AConteneur->Nom(), "un Cardinal");
    return 0;
  }
  if (o->size() != 4) LeverFormeIncorrecte(AConteneur->Nom(), "un Cardinal");
  return GetLE<uint32_t>(o->data());
}

void TSerialisateurParametreCardinal::SetValeur(TConteneurParametre* AConteneur, uint32_t AValeur) {
  TOctets& o = AConteneur->FValeur.Comme<TOctets>();
  o.resize(4);
  PutLE<uint32_t>(o.data(), AValeur);
}

void TSerialisateurParametreCardinal::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter*, bool) {
  throw Exception(Format(QStringLiteral("Le paramètre %s n'a pas d'opération de format"), {AConteneur->Nom()}));
}

void TSerialisateurParametreCardinal::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter*, bool) {
  throw Exception(Format(QStringLiteral("Le paramètre %s n'a pas d'opération de format"), {AConteneur->Nom()}));
}

QString NomTableStockee(TXiClientServeur_* ATable) {
  if (!ATable) return QString();
  IPtr<IPersistanceXi> p = ATable->GetPersistance();
  auto* donnee = dynamic_cast<TCustomNetDonnee*>(p.get());
  return donnee ? donnee->NomDonnee() : QString();
}

TXiClientServeur_* TableStockeeDuContexte(IFormatter* AFormatter, const QString& ANom) {
  IPtr<IContexteSerialisation> contexte = AFormatter->GetContexte();
  if (!contexte || ANom.isEmpty()) return nullptr;
  auto* netXi = dynamic_cast<TNetXi*>(contexte->GetObjetConnu(ANom));
  return netXi ? netXi->Xi() : nullptr;
}

TSerialisateurNumeroArticle* TSerialisateurNumeroArticle::Creer(TXiClientServeur_* AXiClientServeur) {
  auto* s = Create<TSerialisateurNumeroArticle>();
  s->FXiClientServeur = AXiClientServeur;
  return s;
}

void TSerialisateurNumeroArticle::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                         bool) {
  if (!FXiClientServeur)
    throw Exception(Format(QStringLiteral("Le numéro d'article %s n'a pas de table"), {AConteneur->Nom()}));
  VerifierEcriture(AFormateur->WriteCardinal(FXiClientServeur->NumeroEnIdentEx(Valeur(AConteneur))));
}

void TSerialisateurNumeroArticle::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                         bool) {
  if (!FXiClientServeur)
    throw Exception(Format(QStringLiteral("Le numéro d'article %s n'a pas de table"), {AConteneur->Nom()}));
  uint32_t ident = 0;
  Verifier(AFormateur->ReadCardinal(ident));
  SetValeur(AConteneur, FXiClientServeur->IdentEnNumeroEx(ident));
}

void TSerialisateurNumeroArticle::SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteString(NomTableStockee(FXiClientServeur));
}

void TSerialisateurNumeroArticle::DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::DeserialiserTout(AFormatter, AFormat);
  QString nom;
  Verifier(AFormatter->ReadString(nom));
  FXiClientServeur = TableStockeeDuContexte(AFormatter, nom);
}

void TSerialisateurNumeroArticle::EcrireDescription(IFormatter* AFormatter) {
  EcrireBloc(AFormatter, QStringLiteral("NomTable"), NomTableStockee(FXiClientServeur));
}

TSerialisateurNumeroEtGenreArticle* TSerialisateurNumeroEtGenreArticle::Creer(
    TInfoParametreServiceInvocable* AInfoParametreGenre, std::vector<TXiClientServeur_*> ATables) {
  auto* s = Create<TSerialisateurNumeroEtGenreArticle>();
  s->FInfoParametreGenre = AInfoParametreGenre;
  s->FNomCompletParametreGenre = AInfoParametreGenre ? AInfoParametreGenre->FNomComplet : QString();
  s->FTables = std::move(ATables);
  return s;
}

TXiClientServeur_* TSerialisateurNumeroEtGenreArticle::TableDuGenre(uint8_t AGenre) const {
  if (AGenre >= FTables.size())
    throw EReadError(Format(QStringLiteral("Le genre %d n'est pas l'un des %d genres du paramètre %s"),
                            {int32_t(AGenre), int32_t(FTables.size()), FNomCompletParametreGenre}));
  return FTables[AGenre];
}

void TSerialisateurNumeroEtGenreArticle::ResoudreParametresLies(TInfosParametresParNomComplet* AInfos) {
  FInfoParametreGenre = AInfos->Info(FNomCompletParametreGenre);
}

TConteneurParametre* TSerialisateurNumeroEtGenreArticle::CreerConteneur(TGestionnaireConteneurs* AGestionnaire,
                                                                        const QString& ANom) {
  TConteneurParametre* genre = FInfoParametreGenre ? AGestionnaire->GetOrCreate(FInfoParametreGenre) : nullptr;
  TConteneurParametre* c = Create<TConteneurParametre>(ANom);
  c->FConteneurLie = genre;
  return c;
}

void TSerialisateurNumeroEtGenreArticle::ConteneurVersFormateur(TConteneurParametre* AConteneur,
                                                                IFormatter* AFormateur, bool) {
  uint8_t genre = 0;
  if (AConteneur->FConteneurLie)
    if (const TOctets* o = AConteneur->FConteneurLie->FValeur.Si<TOctets>(); o && !o->isEmpty()) genre = (*o)[0];
  TXiClientServeur_* table = TableDuGenre(genre);
  const uint32_t numero = Valeur(AConteneur);
  VerifierEcriture(AFormateur->WriteByte(genre));
  VerifierEcriture(AFormateur->WriteCardinal(table ? table->NumeroEnIdentEx(numero) : numero));
}

void TSerialisateurNumeroEtGenreArticle::FormateurVersConteneur(TConteneurParametre* AConteneur,
                                                                IFormatter* AFormateur, bool) {
  uint8_t genre = 0;
  Verifier(AFormateur->ReadByte(genre));
  TXiClientServeur_* table = TableDuGenre(genre);
  uint32_t valeur = 0;
  Verifier(AFormateur->ReadCardinal(valeur));
  SetValeur(AConteneur, table ? table->IdentEnNumeroEx(valeur) : valeur);
}

void TSerialisateurNumeroEtGenreArticle::SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteString(FNomCompletParametreGenre);
  AFormatter->WriteInteger(int32_t(FTables.size()));
  for (TXiClientServeur_* t : FTables) AFormatter->WriteString(NomTableStockee(t));
}

void TSerialisateurNumeroEtGenreArticle::DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  inherited::DeserialiserTout(AFormatter, AFormat);
  Verifier(AFormatter->ReadString(FNomCompletParametreGenre));
  int32_t n = 0;
  Verifier(AFormatter->ReadInteger(n));
  VerifierRestant(AFormatter, n);
  FTables.clear();
  for (int32_t i = 0; i < n; ++i) {
    QString nom;
    Verifier(AFormatter->ReadString(nom));
    FTables.push_back(TableStockeeDuContexte(AFormatter, nom));
  }
  FInfoParametreGenre = nullptr;  // found again by ResoudreParametresLies
}

void TSerialisateurNumeroEtGenreArticle::EcrireDescription(IFormatter* AFormatter) {
  EcrireBloc(AFormatter, QStringLiteral("InfoParametreGenre"), FNomCompletParametreGenre);
  AFormatter->WriteStartingBlock(QStringLiteral("Tables"));
  for (TXiClientServeur_* t : FTables)
    EcrireBloc(AFormatter, QStringLiteral("Table"), t ? NomTableStockee(t) : QStringLiteral("NIL"));
  AFormatter->WriteEndingBlock();
}

void InitialiserModule_SerialisateursParametres() {
  for (TClass c : std::initializer_list<TClass>{
           &TSerialisateurParametre::StaticClass(), &TSerialisateurParametreRaw::StaticClass(),
           &TSerialisateurParametreString::StaticClass(), &TSerialisateurParametreWideString::StaticClass(),
           &TSerialisateurParametreInterface::StaticClass(), &TSerialisateurParametreObject::StaticClass(),
           &TSerialisateurParametreRecord::StaticClass(), &TSerialisateurParametreTableau::StaticClass(),
           &TSerialisateurParametreTableauDynamique::StaticClass(),
           &TSerialisateurParametreTableauTailleFixe::StaticClass(), &TSerialisateurParametreCardinal::StaticClass(),
           &TSerialisateurNumeroArticle::StaticClass(), &TSerialisateurNumeroEtGenreArticle::StaticClass()})
    DeclarerMetaInfoClasse(c);
}

}  // namespace kvo
