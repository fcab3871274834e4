#include "core/persistence/NetXi.h"

#include "core/objects/BinaryFormatter.h"
#include "core/rtl/Finally.h"
#include "core/rtl/Format.h"
#include "core/rtl/LittleEndian.h"
#include "core/tables/BaseXi.h"
#include "core/persistence/CommandeModification.h"
#include "core/persistence/ResultatsBase.h"

namespace kvo {

namespace {

IPtr<IBinaryFormatter> Binaire(IFormatter* AFormatter) {
  IPtr<IBinaryFormatter> b = Supports<IBinaryFormatter>(AFormatter);
  if (!b) throw Exception(QStringLiteral("Les tables stockées demandent un formateur binaire"));
  return b;
}

// Appends a new error with ATexte to AErreur (which becomes it when nil).
void AjouterTexte(IPtr<IErreur>& AErreur, const QString& ATexte) {
  IPtr<IErreur> e(Create<TErreur>(ATexte));
  if (!AErreur)
    AErreur = e;
  else
    AErreur->Add(e.get());
}

// The text of the hook that refused a write; empty when none is named.
QString TexteIndexErreur(TXi* AXi) {
  THookXi* h = AXi->IndexErreur();
  if (!h) return {};
  if (auto* i = dynamic_cast<TIndexComparaison_*>(h)) return i->ToString();
  return h->ClassName();
}

}  // namespace

TErreurAbandonLectureArticle::TErreurAbandonLectureArticle(QString AMessage) : TErreur(std::move(AMessage)) {}

// --- TNetXi

TNetXi::TNetXi(TNetBase* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi, QString ANomTable)
    : TCustomNetTable(ANetBase, std::move(ANomTable)), FXi(AXi), FBaseXi(ABaseXi) {}

void TNetXi::AfterConstruction() {
  inherited::AfterConstruction();
  if (Attache()) FXi->SetPersistance(IPtr<IPersistanceXi>(static_cast<IPersistanceXi*>(this)));
}

bool TNetXi::Attache() const {
  return FXi && !BaseDansEtat(TypeEtatBase::ebCopieNonProprietaire);
}

void TNetXi::BeforeDestruction() {
  if (Attache() && FXi->GetPersistance().get() == static_cast<IPersistanceXi*>(this)) FXi->SetPersistance(nullptr);
  inherited::BeforeDestruction();
}

void TNetXi::DeclencherSessionModifiee() {
  if (FNetBase) FNetBase->SessionDeTravail()->DeclencherSessionModifiee();
}

// --- guarded writes

void TNetXi::CreerArticle(void* AContenu, uint32_t& ANumeroCree, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  ANumeroCree = 0;
  const uint32_t ident = FXi->CompteurIdent() + 1;
  FXi->SetIdent_(AContenu, ident);
  FaireAvantNetModificationArticle(TypeNetCommande::C, 0, AContenu);
  ANumeroCree = FXi->CreerArticle_Untyped(AContenu);
  if (ANumeroCree) {
    FXi->SetCompteurIdent(ident);
    NetModifier(TypeNetCommande::C, ANumeroCree);
    DeclencherSessionModifiee();
    FaireApresNetModificationArticle(TypeNetCommande::C, ANumeroCree);
    FXi->GetContenuArticle_(ANumeroCree, AContenu);
    return;
  }
  // The counter stays: the next creation proposes the same ident.
  const QString index = FXi->Resultat() == cResultatCreationRefusee ? TexteIndexErreur(FXi) : QString();
  AErreur = IPtr<IErreur>(Create<TResultatBaseCreationImpossible>(this, FXi, index));
}

void TNetXi::ModifierArticle(uint32_t ANumero, void* AContenu, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  FaireAvantNetModificationArticle(TypeNetCommande::M, ANumero, AContenu);
  if (FXi->ModifierArticle_Untyped(ANumero, AContenu)) {
    NetModifier(TypeNetCommande::M, ANumero);
    DeclencherSessionModifiee();
    FaireApresNetModificationArticle(TypeNetCommande::M, ANumero);
    FXi->GetContenuArticle_(ANumero, AContenu);
    return;
  }
  const QString index = FXi->Resultat() == cResultatModificationRefusee ? TexteIndexErreur(FXi) : QString();
  AErreur = IPtr<IErreur>(Create<TResultatBaseModificationImpossible>(this, FXi, index));
}

void TNetXi::DetruireArticle(uint32_t ANumero, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  // The deletion goes on even when the notification raises; the exception
  // then continues once the article is gone.
  std::exception_ptr avant;
  try {
    FaireAvantNetModificationArticle(TypeNetCommande::S, ANumero, nullptr);
  } catch (...) {
    avant = std::current_exception();
  }
  // Built first, so that the command carries the article.
  NetModifier(TypeNetCommande::S, ANumero);
  if (FXi->DetruireArticle(ANumero)) {
    DeclencherSessionModifiee();
    FaireApresNetModificationArticle(TypeNetCommande::S, ANumero);
  } else {
    AErreur = IPtr<IErreur>(Create<TResultatBaseSuppressionImpossible>(this, FXi));
  }
  if (avant) std::rethrow_exception(avant);
}

void TNetXi::Creer(IPtr<IErreur>& AErreur) {
  void* copie = FXi->AllouerBufferTmp();
  auto fin = Finally([&] { FXi->LibererBufferTmp(copie); });
  FXi->GestionContenu().FProcCopie(FXi->Fenetre(), copie);
  FXi->RollbackCourant();
  uint32_t numero = 0;
  CreerArticle(copie, numero, AErreur);
  if (numero) FXi->AccederParNumero(numero);
}

void TNetXi::Modifier(IPtr<IErreur>& AErreur) {
  void* copie = FXi->AllouerBufferTmp();
  auto fin = Finally([&] { FXi->LibererBufferTmp(copie); });
  FXi->GestionContenu().FProcCopie(FXi->Fenetre(), copie);
  FXi->RollbackCourant();
  ModifierArticle(FXi->NumeroArticleCourant(), copie, AErreur);
}

void TNetXi::Detruire(IPtr<IErreur>& AErreur) { DetruireArticle(FXi->NumeroArticleCourant(), AErreur); }

IPtr<IErreur> TNetXi::CreerArticle(const void* AArticle, uint32_t& ANumero) {
  void* copie = FXi->AllouerBufferTmp();
  auto fin = Finally([&] { FXi->LibererBufferTmp(copie); });
  FXi->GestionContenu().FProcCopie(AArticle, copie);
  IPtr<IErreur> erreur;
  CreerArticle(copie, ANumero, erreur);
  return erreur;
}

IPtr<IErreur> TNetXi::ModifierArticle(uint32_t ANumero, const void* AArticle) {
  void* copie = FXi->AllouerBufferTmp();
  auto fin = Finally([&] { FXi->LibererBufferTmp(copie); });
  FXi->GestionContenu().FProcCopie(AArticle, copie);
  IPtr<IErreur> erreur;
  ModifierArticle(ANumero, copie, erreur);
  return erreur;
}

IPtr<IErreur> TNetXi::DetruireArticle(uint32_t ANumero) {
  IPtr<IErreur> erreur;
  DetruireArticle(ANumero, erreur);
  return erreur;
}

// --- replay

void TNetXi::TraiterNetModification(const QByteArray& ANetArticle, TypeNetCommande ACommande, uint32_t AIdent,
                                    IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  const bool chargement = BaseDansEtat(TypeEtatBase::ebEnChargement);
  uint32_t numero = 0;
  if (ACommande != TypeNetCommande::C) {
    numero = FXi->IdentEnNumero(AIdent);
    if (!numero) return;
  }
  if (!chargement) {
    try {
      FaireAvantNetModification();
    } catch (...) {
    }
  }
  void* article = FXi->AllouerBufferTmp();
  auto fin = Finally([&] { FXi->LibererBufferTmp(article); });
  if (ACommande == TypeNetCommande::C)
    FXi->InitialiserArticle_(article);
  else
    FXi->GetContenuArticle_(numero, article);
  if (ACommande != TypeNetCommande::S) {
    IPtr<IErreur> conversion;
    DeserialiserArticle_(ANetArticle, article, conversion, ACommande);
    AjouterSousErreurFmt(conversion.get(), AErreur, QStringLiteral("LireArticle %s : Erreur de convertion"), {FNomDonnee});
  }
  if (!chargement) {
    try {
      FaireAvantNetModificationArticle(ACommande, numero, article);
    } catch (...) {
    }
  }
  auto apres = [&](TypeNetCommande ACmd, uint32_t ANumero) {
    if (chargement) {
      IPtr<IErreur> e;
      FaireApresChargementArticle(ANetArticle, ANumero, e, article);
      AjouterSousErreur(e.get(), AErreur, Format(QStringLiteral("LireArticle %s : Erreur de convertion"), {FNomDonnee}));
    } else {
      FaireApresNetModificationArticle(ACmd, ANumero);
    }
  };
  auto refus = [&](const char* AFormat) {
    AjouterTexte(AErreur, Format(QString::fromUtf8(AFormat), {FNomDonnee, -DernierResultatXi()}));
  };
  switch (ACommande) {
    case TypeNetCommande::C: {
      const uint32_t n = FXi->CreerArticle_Untyped(article);
      if (n) {
        const uint32_t ident = FXi->GetIdent_(article);
        if (ident > FXi->CompteurIdent()) FXi->SetCompteurIdent(ident);
        apres(TypeNetCommande::C, n);
      } else {
        AbandonnerArticle(article);
        refus("Impossible de créer un article (%s) - Erreur = %d");
      }
      break;
    }
    case TypeNetCommande::M: {
      const uint32_t ident = FXi->GetIdent_(article);
      if (ident > FXi->CompteurIdent()) FXi->SetCompteurIdent(ident);
      if (FXi->ModifierArticle_Untyped(numero, article))
        apres(TypeNetCommande::M, numero);
      else
        refus("Impossible de modifier unarticle (%s) - Erreur = %d");
      break;
    }
    case TypeNetCommande::S: {
      if (chargement) AbandonnerArticle(article);
      if (!FXi->DetruireArticle(numero))
        refus("Impossible de supprimer un article (%s) - Erreur = %d");
      else if (!chargement)
        FaireApresNetModificationArticle(TypeNetCommande::S, 0);
      break;
    }
  }
  if (!chargement && !AErreur) {
    try {
      FaireApresNetModification();
    } catch (...) {
    }
  }
}

// --- stored forms

void TNetXi::SerialisationXiArticle(uint32_t ANumeroArticle, uint32_t& AIdent, QByteArray& ANetArticle) {
  AIdent = 0;
  TArticleXi_* a = FXi ? FXi->GetArticle_(ANumeroArticle) : nullptr;
  if (!a) return;
  const void* contenu = FXi->ContenuArticle(a);
  AIdent = FXi->GetIdent_(contenu);
  ANetArticle = QByteArray(TailleNetArticle(), '\0');
  IPtr<IErreur> ignoree;
  SerialiserArticle_(contenu, ANetArticle, ignoree, ANumeroArticle, false);
}

void TNetXi::ClearNetArticle(QByteArray& ANetArticle, bool AFill, uint8_t AOctet) {
  if (FInfosArticle.NetArticleAvecFinalisation) FinaliserNetArticle(ANetArticle);
  if (AFill) ANetArticle.fill(char(AOctet), TailleNetArticle());
}

bool TNetXi::NetArticleEstTrou(const QByteArray& ANetArticle) const {
  for (char c : ANetArticle)
    if (uint8_t(c) != 0xFF) return false;
  return true;
}

void TNetXi::LireNetArticle_(IFormatter* AFormatter, QByteArray& ANetArticle) {
  if (!FInfosArticle.TailleNetArticlePersistanteFixe) return;
  const int32_t taille = TailleNetArticle();
  if (ANetArticle.size() != taille) ANetArticle = QByteArray(taille, '\0');
  const int64_t position = AFormatter->GetStream()->Position();
  bool lu = false;
  try {
    lu = Binaire(AFormatter)->ReadBuffer(ANetArticle.data(), taille) == taille;
  } catch (const EStreamError&) {
    lu = false;
  }
  // Where the file ends short, the unit and the place say what to look at.
  if (!lu)
    throw EExceptionLectureFichier(
        Format(QStringLiteral("LireArticle %s : article incomplet à la position %d"), {FNomDonnee, position}));
}

void TNetXi::EcrireNetArticle_(IFormatter* AFormatter, const QByteArray& ANetArticle) {
  if (!FInfosArticle.TailleNetArticlePersistanteFixe) return;
  const int32_t taille = TailleNetArticle();
  // A stored form of another size would put the next reader out of step.
  if (ANetArticle.size() != taille) throw EExceptionEcritureFichier();
  try {
    if (Binaire(AFormatter)->WriteBuffer(ANetArticle.constData(), taille) != taille) throw EExceptionEcritureFichier();
  } catch (const EStreamError&) {
    throw EExceptionEcritureFichier();
  }
}

int32_t TNetXi::GetNombreArticles() { return FXi ? int32_t(FXi->NombreArticles()) : 0; }

bool TNetXi::ArticleExiste(uint32_t ANumero, void* AArticle) {
  return FXi && FXi->Existe(ANumero) && FXi->GetContenuArticle_(ANumero, AArticle);
}

QString TNetXi::StrTexteErreurArticleInexistant() const {
  return Format(QStringLiteral("Article inexistant %s (%s)"), {FNomDonnee, ClassName()});
}

std::vector<uint32_t> TNetXi::GetTableauDArticles() const { return FXi ? FXi->NumerosArticles() : std::vector<uint32_t>{}; }

void TNetXi::SauverArticleCourant() {
  if (FXi) FXi->SauverCourant();
}

void TNetXi::RestaurerArticleCourant() {
  if (FXi) FXi->RestaurerCourant();
}

// --- writing

void TNetXi::SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) {
  FNbArticles = FEnvoiPartiel ? FTableauArticles.Count() : GetNombreArticles();
  inherited::SerialiserTout(AFormatter, AFormat);
}

void TNetXi::EcrireArticle(IFormatter* AFormatter, uint32_t ANumero, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  IPtr<IErreur> erreur;
  if (!FXi->Existe(ANumero)) {
    erreur = IPtr<IErreur>(Create<TErreur>(QStringLiteral("Demande écriture article inexistant")));
  } else {
    FBufferNetArticle.fill('\0', TailleNetArticle());
    try {
      SerialiserArticle_(FXi->ContenuNumero(ANumero), FBufferNetArticle, erreur, ANumero, false);
    } catch (const EExceptionSerialisationArticle& e) {
      erreur = IPtr<IErreur>(Create<TErreur>(e.Message()));
      ClearNetArticle(FBufferNetArticle, false);
    } catch (const Exception& e) {
      erreur = IPtr<IErreur>(Create<TErreur>(QStringLiteral("Exception = ") + e.Message()));
      ClearNetArticle(FBufferNetArticle, false);
    }
  }
  auto fin = Finally([&] { ClearNetArticle(FBufferNetArticle, false); });
  // Warnings alone (a reference written as 0) leave the article written;
  // they still join the report.
  const bool ecrire = !ContientErreurs(erreur.get());
  try {
    if (AFormatter->WriteCardinal(ecrire ? cMarqueurArticleEcrit : cMarqueurArticleNonEcrit) < 0)
      throw EExceptionEcritureFichier();
  } catch (const EStreamError&) {
    throw EExceptionEcritureFichier();
  }
  if (ecrire) EcrireNetArticle_(AFormatter, FBufferNetArticle);
  AErreur = erreur;
}

void TNetXi::EcrireDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  const QString titre = QStringLiteral("Erreur écriture données de la table %s");
  IPtr<IErreur> e;
  // A table without in-memory table has no article to write.
  if (!FXi) {
    if (FNbArticles != 0) throw EExceptionEcritureFichier();
    return;
  }
  if (FEnvoiPartiel) {
    for (int32_t i = 0; i < FTableauArticles.Count(); ++i) {
      const uint32_t n = FXi->IdentEnNumero(FTableauArticles.GetItem(i));
      if (!n) continue;
      EcrireArticle(AFormatter, n, e);
      AjouterSousErreurFmt(e.get(), AErreur, titre, {FNomDonnee});
    }
    return;
  }
  int32_t ecrits = 0;
  for (uint32_t n : FXi->ListeArticlesParIdent()) {
    EcrireArticle(AFormatter, n, e);
    AjouterSousErreurFmt(e.get(), AErreur, titre, {FNomDonnee});
    ++ecrits;
  }
  if (ecrits != FNbArticles) throw EExceptionEcritureFichier();
}

// --- reading

void TNetXi::LireDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  for (int32_t i = 0; i < FNbArticles; ++i) {
    IPtr<IErreur> e;
    LireArticle(AFormatter, e);
    AjouterSousErreurFmt(e.get(), AErreur, QStringLiteral("LireDonnee %s : Erreur chargement"), {FNomDonnee});
  }
}

void TNetXi::LireArticle(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  auto fin = Finally([&] { ClearNetArticle(FBufferNetArticle, false); });
  const int64_t position = AFormatter->GetStream()->Position();
  try {
    if (FInfosArticle.GestionCanaryArticle) {
      uint32_t marqueur = 0;
      int32_t lu = -1;
      try {
        lu = AFormatter->ReadCardinal(marqueur);
      } catch (const EStreamError&) {
        lu = -1;
      }
      if (lu < 0 || (marqueur != cMarqueurArticleEcrit && marqueur != cMarqueurArticleNonEcrit))
        throw EExceptionLectureFichier(Format(QStringLiteral("%s - Canary article non vérifié (décalage ?)"), {FNomDonnee}));
      if (marqueur == cMarqueurArticleNonEcrit) {
        AjouterTexte(AErreur, Format(QStringLiteral("%s - Article non écrit"), {FNomDonnee}));
        return;
      }
    }
    LireNetArticle_(AFormatter, FBufferNetArticle);
  } catch (const EExceptionDeserialisationArticle& e) {
    AjouterTexte(AErreur, e.Message());
    return;
  } catch (const EExceptionLectureFichier&) {
    throw;
  } catch (const Exception& e) {
    AjouterTexte(AErreur, e.Message());
    return;
  }
  ChargerNetArticle(FBufferNetArticle, position, AErreur);
}

void TNetXi::ChargerNetArticle(const QByteArray& ANetArticle, int64_t APosition, IPtr<IErreur>& AErreur,
                               const QString& ATexteRefus) {
  AErreur = nullptr;
  if (NetArticleEstTrou(ANetArticle)) return;
  const QString titreConversion = Format(QStringLiteral("LireArticle %s : Erreur de convertion"), {FNomDonnee});
  if (!FXi) {
    // A table that only older files hold and no in-memory table keeps: its
    // conversion makes articles of other tables, the record is kept nowhere.
    try {
      IPtr<IErreur> conversion;
      DeserialiserArticle_(ANetArticle, nullptr, conversion, TypeNetCommande::C);
      if (conversion && !Supports<IErreurAbandonLectureArticle>(conversion))
        AjouterSousErreur(conversion.get(), AErreur, titreConversion);
    } catch (const EExceptionLectureFichier&) {
      throw;
    } catch (const Exception& e) {
      AjouterTexte(AErreur, e.Message());
    }
    return;
  }
  void* article = FXi->AllouerBufferTmp();
  auto fin = Finally([&] { FXi->LibererBufferTmp(article); });
  try {
    FXi->InitialiserArticle_(article);
    IPtr<IErreur> conversion;
    DeserialiserArticle_(ANetArticle, article, conversion, TypeNetCommande::C);
    if (conversion) {
      if (Supports<IErreurAbandonLectureArticle>(conversion)) {
        AbandonnerArticle(article);
        return;
      }
      AjouterSousErreur(conversion.get(), AErreur, titreConversion);
    }
    const uint32_t ident = FXi->GetIdent_(article);
    if (FXi->AIdent() && ident == 0) {
      IPtr<IErreur> e(Create<TErreur>(Format(QStringLiteral("LireArticle %s : Ident = 0"), {FNomDonnee})));
      AjouterSousErreur(e.get(), AErreur, titreConversion);
      AbandonnerArticle(article);
      return;
    }
    if (ident > FXi->CompteurIdent()) {
      FXi->SetCompteurIdent(ident);
      if (SignalerDesynchronisationCompteur()) {
        IPtr<IErreur> w(Create<TErreur>(Format(QStringLiteral("LireArticle %s : Désynchronisation compteur ident"), {FNomDonnee})));
        AjouterSousErreur(w.get(), AErreur, Format(QStringLiteral("LireArticle %s : warning lecture"), {FNomDonnee}));
      }
    }
    const uint32_t n = FXi->CreerArticle_Untyped(article);
    if (n) {
      if (FGestionCleEtrangereALaPosition) FGestionCleEtrangereALaPosition->ArticleLu(this, n, APosition);
      IPtr<IErreur> e;
      FaireApresChargementArticle(ANetArticle, n, e, article);
      AjouterSousErreur(e.get(), AErreur, titreConversion);
    } else {
      AjouterTexte(AErreur, ATexteRefus.isEmpty()
                                ? Format(QStringLiteral("LireArticle %s : Erreur de création"), {FNomDonnee})
                                : ATexteRefus);
      AbandonnerArticle(article);
    }
  } catch (const EExceptionDeserialisationArticle& e) {
    AjouterTexte(AErreur, e.Message());
  } catch (const EExceptionLectureFichier&) {
    throw;
  } catch (const Exception& e) {
    AjouterTexte(AErreur, e.Message());
  }
}

// --- TNetXiTrans

void TNetXiTrans::NetModifier(TypeNetCommande ACommande, uint32_t ANumero) {
  if (!FNetBase || !FNetBase->NetModifierAutorise()) return;
  if (FBaseXi && FBaseXi->EnSimulation()) return;
  TNetControleBase* controle = FNetBase->ControleBase();
  if (!controle || !controle->GetSauverModifications()) return;
  FNetBase->GestionCommande(Create<TCommandeModificationArticle>(this, nullptr, ANumero, ACommande), false);
}

void TNetXiTrans::TraiterCommandeModification(TCommandeModification* ACommande, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  try {
    if (!ACommande || !ACommande->Is<TCommandeModificationArticle>())
      throw Exception(Format(QStringLiteral("%s : commande d'article attendue"), {FNomDonnee}));
    auto* c = static_cast<TCommandeModificationArticle*>(ACommande);
    // A kind outside C, M, S cannot be replayed meaningfully.
    if (c->Commande() < 0 || c->Commande() > int32_t(TypeNetCommande::S))
      throw Exception(Format(QStringLiteral("%s : commande inconnue %d"), {FNomDonnee, c->Commande()}));
    const uint32_t ident = c->Ident();
    TraiterNetModification(c->Buffer(), TypeNetCommande(c->Commande()), ident, AErreur);
  } catch (const Exception& e) {
    AErreur = IPtr<IErreur>(Create<TErreur>(e.Message()));
  }
}

void TNetXiTrans::Notifier(TypeOperation AOperation, const void* AContenu, uint32_t ANumero) {
  if (!FBaseXi || !FBaseXi->Publisher()) return;
  SauverArticleCourant();
  auto fin = Finally([this] { RestaurerArticleCourant(); });
  FBaseXi->Publisher()->NotifierXiCS(FXi, AOperation, const_cast<void*>(AContenu), ANumero);
}

void TNetXiTrans::FaireAvantNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero,
                                                   const void* AContenu) {
  static constexpr TypeOperation kAvant[] = {TypeOperation::cNotifAvantCreation, TypeOperation::cNotifAvantModification,
                                             TypeOperation::cNotifAvantSuppression};
  Notifier(kAvant[uint8_t(ACommande)], AContenu, ANumero);
  inherited::FaireAvantNetModificationArticle(ACommande, ANumero, AContenu);
}

void TNetXiTrans::FaireApresNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero) {
  static constexpr TypeOperation kApres[] = {TypeOperation::cNotifApresCreation, TypeOperation::cNotifApresModification,
                                             TypeOperation::cNotifApresSuppression};
  inherited::FaireApresNetModificationArticle(ACommande, ANumero);
  Notifier(kApres[uint8_t(ACommande)], nullptr, ANumero);
}

// --- TNetXiMonoFichier

void TNetXiMonoFichier::LireEntete(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  uint8_t entete[8];
  int32_t lu = -1;
  try {
    lu = Binaire(AFormatter)->ReadBuffer(entete, 8);
  } catch (const EStreamError&) {
    lu = -1;
  }
  if (lu != 8) throw EExceptionLectureStream(Format(QStringLiteral("%s : Erreur lecture entête"), {FNomDonnee}));
  const uint32_t compteur = GetLE<uint32_t>(entete);
  const int32_t nombre = GetLE<int32_t>(entete + 4);
  // Every article takes at least its marker (an article not written has
  // nothing else), or its stored form: a count beyond the bytes left is a
  // reader out of step, not a long loop.
  const int64_t minimum =
      FInfosArticle.GestionCanaryArticle
          ? 4
          : std::max<int64_t>(1, FInfosArticle.TailleNetArticlePersistanteFixe ? TailleNetArticle() : 0);
  if (nombre < 0 || int64_t(nombre) * minimum > AFormatter->GetStream()->Restant())
    throw EExceptionLectureFichier(
        Format(QStringLiteral("%s : nombre d'articles incorrect %d (décalage ?)"), {FNomDonnee, nombre}));
  if (FXi) FXi->SetCompteurIdent(compteur);
  FNbArticles = nombre;
}

void TNetXiMonoFichier::EcrireEntete(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  uint8_t entete[8];
  PutLE<uint32_t>(entete, FXi ? FXi->CompteurIdent() : 0);
  PutLE<int32_t>(entete + 4, FNbArticles);
  int32_t ecrit = -1;
  try {
    ecrit = Binaire(AFormatter)->WriteBuffer(entete, 8);
  } catch (const EStreamError&) {
    ecrit = -1;
  }
  if (ecrit != 8) throw EExceptionEcritureFichier(Format(QStringLiteral("%s : Erreur écriture entête"), {FNomDonnee}));
}

}  // namespace kvo
