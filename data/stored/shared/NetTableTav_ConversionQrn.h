#pragma once
// The stored forms of the two tables of older grade-book files, read only:
// ENUMERATION (files before 10.0.0.0: raw 44-byte records) and TEXTE (files
// before 11.0.0: raw 264-byte pieces chained by the ident of the next piece;
// before 12.0.0.0: ident and text field by field). The instantiators register
// them, and add their in-memory table to the shared database object, only
// for such files; otherwise they register nothing and answer nil.
//
// After TEXTE's pieces are read, each text is merged into its first piece
// (which keeps its ident) and the continuation pieces are deleted, so the
// readers of the other tables find every text whole under one ident
// (TNetTexteQrnAvant1200::StrTexteDIdent).
#include <QHash>
#include <QSet>
#include <QString>
#include <cstdint>
#include <span>

#include "data/objects/BaseXiTav.h"
#include "data/shared/TableTav_ConversionQrn.h"
#include "data/stored/shared/NetXiTav.h"

namespace kvo {

// --- ENUMERATION

struct TypeNetEnumerationQRNAvant11_0_0 {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 44;
  static constexpr int32_t OffsetLibelle = 4, OffsetGenre = 40;
  uint32_t Ident = 0;
  TChaineCourteAnsi<35> Libelle;
  TypeGenreEnumerationAvant11_0_0 Genre{};
  // A label longer than 35 is cut to 35, a kind beyond the four becomes the
  // first; each with an error of the article.
  static void Decoder(const uint8_t* AOctets, TypeNetEnumerationQRNAvant11_0_0& ANet, IPtr<IErreur>& AErreur);
};

using TNetEnumerationQRNAvant11_0_0_Base =
    TNetXiTavType<TypeEnumerationQRNAvant11_0_0, TypeNetEnumerationQRNAvant11_0_0>;

class TNetEnumerationQRNAvant11_0_0 : public TNetEnumerationQRNAvant11_0_0_Base {
  KVO_CLASS(TNetEnumerationQRNAvant11_0_0, TNetEnumerationQRNAvant11_0_0_Base)

 public:
  using TNetEnumerationQRNAvant11_0_0_Base::TNetEnumerationQRNAvant11_0_0_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetEnumerationQRNAvant11_0_0& ANet,
                                    TypeEnumerationQRNAvant11_0_0& AArticle, TypeNetCommande) override;

 protected:
  ~TNetEnumerationQRNAvant11_0_0() override = default;
};

struct TInstanciateurEnumerationQRNAvant11_0_0 {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

// --- TEXTE

struct TypeNetTexteQrnAvant1200 {
  static constexpr bool cFixe = false;
  static constexpr int32_t cTaille = 8;
  uint32_t Ident = 0;
  QString Chaine;
  static void Lire(IFormatter* AFormatter, TypeNetTexteQrnAvant1200& ANet);
  static void Ecrire(IFormatter* AFormatter, const TypeNetTexteQrnAvant1200& ANet);
};

struct TypeNetTexteQRNAvant11_0_0 {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 264;
  static constexpr int32_t OffsetChaine = 4, OffsetIdentSuivant = 260;
  uint32_t Ident = 0;
  QString Chaine;
  uint32_t IdentSuivant = 0;  // the piece that continues the text, 0 when none
  static void Decoder(const uint8_t* AOctets, TypeNetTexteQRNAvant11_0_0& ANet, IPtr<IErreur>& AErreur);
};

using TNetTexteQrnAvant1200_Base = TNetXiTavType<TypeTexteQrnAvant1200, TypeNetTexteQrnAvant1200>;

class TNetTexteQrnAvant1200 : public TNetTexteQrnAvant1200_Base {
  KVO_CLASS(TNetTexteQrnAvant1200, TNetTexteQrnAvant1200_Base)

 public:
  using TNetTexteQrnAvant1200_Base::TNetTexteQrnAvant1200_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetTexteQrnAvant1200& ANet, TypeTexteQrnAvant1200& AArticle,
                                    TypeNetCommande) override;

  // The text of that ident in the base's TEXTE table, for the readers of
  // the tables that name it (AXiReferencant); '' for ident 0, an ident the
  // table does not hold, or a base without the table.
  static QString StrTexteDIdent(TBaseXiTav* ABaseXiTav, uint32_t AIdentTexte, TXiClientServeur_* AXiReferencant);

 protected:
  ~TNetTexteQrnAvant1200() override = default;
};

using TNetTexteQRNAvant11_0_0_Base = TNetXiTavType<TypeTexteQrnAvant1200, TypeNetTexteQRNAvant11_0_0>;

class TNetTexteQRNAvant11_0_0 : public TNetTexteQRNAvant11_0_0_Base {
  KVO_CLASS(TNetTexteQRNAvant11_0_0, TNetTexteQRNAvant11_0_0_Base)

 public:
  using TNetTexteQRNAvant11_0_0_Base::TNetTexteQRNAvant11_0_0_Base;
  // Copies the piece and records its link to the next one.
  IPtr<IErreur> DeserialiserArticle(const TypeNetTexteQRNAvant11_0_0& ANet, TypeTexteQrnAvant1200& AArticle,
                                    TypeNetCommande) override;

 protected:
  ~TNetTexteQRNAvant11_0_0() override = default;
  void FaireAvantLectureDonnee(IPtr<IErreur>& AErreur) override;
  // Merges every chain into its first piece, then deletes the other pieces.
  // A chain is followed iteratively and cut at the first piece met twice
  // (a damaged file), the text then getting an error.
  void FaireApresLectureDonnee(IPtr<IErreur>& AErreur) override;

 private:
  void FusionnerChaines(IPtr<IErreur>& AErreur);

  // Alive while the unit is read: ident of a piece -> ident of the next one,
  // and the idents that continue another piece.
  QHash<uint32_t, uint32_t> FChainageIdents;
  QSet<uint32_t> FEnsembleSuivants;
};

struct TInstanciateurTexteQrnAvant1200 {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
