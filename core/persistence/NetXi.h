#pragma once
// Stored tables: the persistence side of one in-memory table. A stored table
// is the table's twin (IPersistanceXi): guarded writes go through it, it
// gives a new article the next ident, writes the table, marks the work
// session modified, tells the database object's publisher before and after
// (TNetXiTrans) and builds the modification command when the base
// journalises modifications.
//
//   class TNetXiEleve : public TNetXiMonoFichier { ... RemplirInfosArticle,
//     SerialiserArticle_, DeserialiserArticle_ ... };
//   netBase->AjouterNetDonnee(Create<TNetXiEleve>(netBase, baseXi, eleves, "ELEVES"));
//   eleves->CreerCS(e);                         // now through the stored table
//
// Stored data of one table (TNetXiMonoFichier): u32 ident counter, i32 N,
// then N times a marker ("ArTi" + the stored article, or "AnEc" alone).
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "core/containers/EnsembleCardinal.h"
#include "core/objects/TypesStandard.h"
#include "core/persistence/NetDonnee.h"
#include "core/tables/XiClientServeur.h"

namespace kvo {

class TBaseXi;
class TNetXi;

// Told of each article created while reading, with where it began in the stream.
KVO_INTERFACE(IGestionCleEtrangereALaPosition, IInterface, "{2E6B41C9-8D0F-4A73-B5E2-19C7F04A6D38}")
  virtual void ArticleLu(TNetXi* ANetXi, uint32_t ANumero, int64_t APosition) = 0;
};

// Carried by the error of a conversion that drops its article: the article
// is skipped without error.
KVO_INTERFACE(IErreurAbandonLectureArticle, IInterface, "{4400596D-8305-4A5E-9609-E67E28546F7B}")
};

class TErreurAbandonLectureArticle : public TErreur, public IErreurAbandonLectureArticle {
  KVO_CLASS_SERIALISABLE(TErreurAbandonLectureArticle, TErreur)
  KVO_IMPLEMENTS(IErreurAbandonLectureArticle)

 public:
  explicit TErreurAbandonLectureArticle(QString AMessage = QString());
  static TObject* CreerVirtuel(bool) { return Create<TErreurAbandonLectureArticle>(); }

 protected:
  ~TErreurAbandonLectureArticle() override = default;
};

class TNetXi : public TCustomNetTable, public IPersistanceXi {
  KVO_CLASS_SERIALISABLE(TNetXi, TCustomNetTable)
  KVO_IMPLEMENTS(IPersistanceXi)

 public:
  // Becomes AXi's persistence unless the base is a non-owning copy.
  TNetXi(TNetBase* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi, QString ANomTable);
  void AfterConstruction() override;
  void BeforeDestruction() override;

  // --- guarded writes: refusals are answered, never raised ---
  // The record gets the next ident; on success AContenu receives the stored record.
  void CreerArticle(void* AContenu, uint32_t& ANumeroCree, IPtr<IErreur>& AErreur);
  void ModifierArticle(uint32_t ANumero, void* AContenu, IPtr<IErreur>& AErreur);
  void DetruireArticle(uint32_t ANumero, IPtr<IErreur>& AErreur);

  // The same on the table's current article. Creer and Modifier write a copy
  // of the window's record after restoring the window from the current
  // article; Creer then makes the created article current.
  void Creer(IPtr<IErreur>& AErreur);
  void Modifier(IPtr<IErreur>& AErreur);
  void Detruire(IPtr<IErreur>& AErreur);

  // IPersistanceXi: the same, on a copy of the record.
  IPtr<IErreur> CreerArticle(const void* AArticle, uint32_t& ANumero) override;
  IPtr<IErreur> ModifierArticle(uint32_t ANumero, const void* AArticle) override;
  IPtr<IErreur> DetruireArticle(uint32_t ANumero) override;

  // Replays a recorded change (ident 0 for a creation); an M or S whose
  // ident has no article does nothing. Builds no command, marks nothing.
  void TraiterNetModification(const QByteArray& ANetArticle, TypeNetCommande ACommande, uint32_t AIdent,
                              IPtr<IErreur>& AErreur);

  // The stored form of an article; ident 0 and nothing written when missing.
  void SerialisationXiArticle(uint32_t ANumeroArticle, uint32_t& AIdent, QByteArray& ANetArticle);
  // Finalises the managed fields, then fills with AOctet when AFill.
  void ClearNetArticle(QByteArray& ANetArticle, bool AFill, uint8_t AOctet = 0);

  // A plain block: exactly TailleNetArticle bytes (EExceptionLectureFichier /
  // EExceptionEcritureFichier, bare, when short); other tables: nothing here.
  virtual void LireNetArticle_(IFormatter* AFormatter, QByteArray& ANetArticle);
  virtual void EcrireNetArticle_(IFormatter* AFormatter, const QByteArray& ANetArticle);

  int32_t GetNombreArticles() override;
  bool VerifierReferencementNumero(uint32_t ANumero) const { return FXi && FXi->Existe(ANumero); }
  bool ArticleExiste(uint32_t ANumero, void* AArticle);
  // "Article inexistant %s (%s)".
  QString StrTexteErreurArticleInexistant() const;
  std::vector<uint32_t> GetTableauDArticles() const;

  // --- partial sending ---
  void AjouterIdentAEnvoyer(uint32_t AIdent) { FTableauArticles.Add(AIdent); }
  bool IdentAEnvoyerExiste(uint32_t AIdent) const { return FTableauArticles.Contains(AIdent); }
  uint32_t GetIdentAEnvoyer(int32_t AIndice) const { return FTableauArticles.GetItem(AIndice); }
  int32_t NombreElementsAEnvoyer() const { return FTableauArticles.Count(); }

  void SetGestionCleEtrangereALaPosition(IPtr<IGestionCleEtrangereALaPosition> AGestion) {
    FGestionCleEtrangereALaPosition = std::move(AGestion);
  }
  void SauverArticleCourant() override;
  void RestaurerArticleCourant() override;
  // The in-memory table is emptied by its database object; nothing to do here.
  void OuvrirTable(IPtr<IErreur>& AErreur) override { FermerTable(AErreur); }
  void FermerTable(IPtr<IErreur>& AErreur) override { AErreur = nullptr; }

  TXiClientServeur_* Xi() const { return FXi; }
  TBaseXi* BaseXi() const { return FBaseXi; }

  // The article count the header announces, then the articles.
  void SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;

  // Makes the article of a stored record read at APosition (a hole is
  // skipped): converted, given its ident, created, then the after-loading
  // hook. Every failure but a short read is answered in AErreur;
  // ATexteRefus, when given, replaces the text of a refused creation.
  void ChargerNetArticle(const QByteArray& ANetArticle, int64_t APosition, IPtr<IErreur>& AErreur,
                         const QString& ATexteRefus = QString());

 protected:
  ~TNetXi() override = default;

  // True when every byte is 0xFF (also for no byte): a hole, skipped on reading.
  virtual bool NetArticleEstTrou(const QByteArray& ANetArticle) const;
  // A record whose creation failed; classes with managed records finalise it.
  virtual void AbandonnerArticle(void* AArticle) {}
  virtual void FinaliserNetArticle(QByteArray& ANetArticle) {}
  virtual void FaireAvantNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero, const void* AContenu) {}
  virtual void FaireApresNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero) {}
  // After an article is created from the file (or replayed while loading).
  virtual void FaireApresChargementArticle(const QByteArray& ANetBuffer, uint32_t ANumero, IPtr<IErreur>& AErreur,
                                           const void* AArticle) {
    AErreur = nullptr;
  }
  // Whether an ident read above the counter is reported as a warning.
  virtual bool SignalerDesynchronisationCompteur() const { return false; }
  // Builds and hands on the command of a write (also before a deletion).
  virtual void NetModifier(TypeNetCommande ACommande, uint32_t ANumero) = 0;

  // Nothing of the table's own is kept: an empty TInfoCustomNetTable.
  TObject* CreerInfos() override { return Create<TInfoCustomNetTable>(); }

  void EnvoiPartielActive() override { FTableauArticles.Clear(); }
  void EnvoiPartielDesactive() override { FTableauArticles.Clear(); }
  void LireDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
  void EcrireDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
  void DeclencherSessionModifiee();

  EnsembleCardinal FTableauArticles;
  int32_t FNbArticles = 0;
  TXiClientServeur_* FXi;  // not owned
  TBaseXi* FBaseXi;        // not owned
  IPtr<IGestionCleEtrangereALaPosition> FGestionCleEtrangereALaPosition;

 private:
  bool Attache() const;
  void LireArticle(IFormatter* AFormatter, IPtr<IErreur>& AErreur);
  // "ArTi" and the stored article, or "AnEc" when it cannot be built.
  void EcrireArticle(IFormatter* AFormatter, uint32_t ANumero, IPtr<IErreur>& AErreur);
};

// Writes inside base transactions, with the publisher told before and after.
class TNetXiTrans : public TNetXi {
  KVO_CLASS_SERIALISABLE(TNetXiTrans, TNetXi)

 public:
  using TNetXi::TNetXi;
  // Replays an article command (a TCommandeModificationArticle); any
  // exception becomes the error.
  void TraiterCommandeModification(TCommandeModification* ACommande, IPtr<IErreur>& AErreur) override;

 protected:
  ~TNetXiTrans() override = default;
  void NetModifier(TypeNetCommande ACommande, uint32_t ANumero) override;
  void FaireAvantNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero, const void* AContenu) override;
  void FaireApresNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero) override;

 private:
  void Notifier(TypeOperation AOperation, const void* AContenu, uint32_t ANumero);
};

// The form of the single-file base: an 8-byte header.
class TNetXiMonoFichier : public TNetXiTrans {
  KVO_CLASS_SERIALISABLE(TNetXiMonoFichier, TNetXiTrans)

 public:
  using TNetXiTrans::TNetXiTrans;

 protected:
  ~TNetXiMonoFichier() override = default;
  void LireEntete(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
  void EcrireEntete(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
};

}  // namespace kvo
