#pragma once
// The stored elements of the competence pillars ("ELEMENTPILIERDECOMPETENCE",
// old file ".EPL", in files from 10.0.0.0): ident, pillar, order, reference
// code and label, field by field; the pillar is a mandatory reference. The
// grade book's files before 11.0.0 and 12.0.0.0 held raw records whose label
// is a text of their TEXTE table.
#include <QString>
#include <span>

#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetXiTav.h"
#include "data/shared/TableTav_ElementPilierDeCompetence.h"

namespace kvo {

struct TypeNetElementPilierDeCompetence {
  static constexpr bool cFixe = false;
  static constexpr int32_t cTaille = 20;
  uint32_t Ident = 0;
  uint32_t IdentPilierDeCompetence = 0;
  int32_t Ordre = 0;
  QString CodeReference;
  QString Libelle;
  static void Lire(IFormatter* AFormatter, TypeNetElementPilierDeCompetence& ANet);
  static void Ecrire(IFormatter* AFormatter, const TypeNetElementPilierDeCompetence& ANet);
};

// The pillar's ident to its number (mandatory, no default); a warning of
// the article for 0 or an unknown one.
uint32_t NumeroPilierDeCompetenceDepuisIdent(TBaseXiTav* ABaseXiTav, uint32_t AIdentPilier, IPtr<IErreur>& AErreur);

// The raw records of the older grade book (elements, and competences before
// 11.0.0): ident, parent's ident, order, reference code (8-bit of 11 or wide
// of 10), ident of the label's text.
template <int32_t ATaille, bool ACodeLarge>
struct TypeNetCompetenceQRNAncienne {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = ATaille;
  static constexpr int32_t OffsetIdentPere = 4, OffsetOrdre = 8, OffsetCodeReference = 12,
                           OffsetIdentLibelle = OffsetCodeReference + (ACodeLarge ? 2 + 2 * 10 : 1 + 11);
  static_assert(OffsetIdentLibelle + 4 == ATaille);
  uint32_t Ident = 0;
  uint32_t IdentPere = 0;
  int32_t Ordre = 0;
  QString CodeReference;
  uint32_t IdentLibelle = 0;
  static void Decoder(const uint8_t* AOctets, TypeNetCompetenceQRNAncienne& ANet, IPtr<IErreur>& AErreur) {
    ANet.Ident = GetLE<uint32_t>(AOctets);
    ANet.IdentPere = GetLE<uint32_t>(AOctets + OffsetIdentPere);
    ANet.Ordre = GetLE<int32_t>(AOctets + OffsetOrdre);
    ANet.CodeReference = ACodeLarge
                             ? CodecNetTav::LireLarge(AOctets + OffsetCodeReference, 10, AErreur, "CodeReference")
                             : CodecNetTav::LireCompte8(AOctets + OffsetCodeReference, 11, AErreur, "CodeReference");
    ANet.IdentLibelle = GetLE<uint32_t>(AOctets + OffsetIdentLibelle);
  }
};
using TypeNetElementPilierDeCompetenceQRNAvant11_0_0 = TypeNetCompetenceQRNAncienne<28, false>;
using TypeNetElementPilierDeCompetenceQRNAvant12_0_0 = TypeNetCompetenceQRNAncienne<38, true>;

using TNetElementPilierDeCompetence_Base =
    TNetXiTavType<TypeElementPilierDeCompetence, TypeNetElementPilierDeCompetence>;

class TNetElementPilierDeCompetence : public TNetElementPilierDeCompetence_Base {
  KVO_CLASS(TNetElementPilierDeCompetence, TNetElementPilierDeCompetence_Base)

 public:
  using TNetElementPilierDeCompetence_Base::TNetElementPilierDeCompetence_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetElementPilierDeCompetence& ANet,
                                    TypeElementPilierDeCompetence& AArticle, TypeNetCommande) override;
  IPtr<IErreur> SerialiserArticle(const TypeElementPilierDeCompetence& AArticle,
                                  TypeNetElementPilierDeCompetence& ANet, TypeNetCommande, uint32_t) override;

 protected:
  ~TNetElementPilierDeCompetence() override = default;
};

// The older raw records: the label is the text of its ident.
IPtr<IErreur> DeserialiserElementPilierDeCompetenceQRN(TNetXiTav* ANetXi, uint32_t AIdent, uint32_t AIdentPilier,
                                                      int32_t AOrdre, const QString& ACodeReference,
                                                      uint32_t AIdentLibelle, TypeElementPilierDeCompetence& AArticle);

template <class R>
class TNetElementPilierDeCompetenceQRN : public TNetXiTavType<TypeElementPilierDeCompetence, R> {
  using Base = TNetXiTavType<TypeElementPilierDeCompetence, R>;
  KVO_CLASS(TNetElementPilierDeCompetenceQRN, Base)

 public:
  using Base::Base;
  IPtr<IErreur> DeserialiserArticle(const R& ANet, TypeElementPilierDeCompetence& AArticle, TypeNetCommande) override {
    return DeserialiserElementPilierDeCompetenceQRN(this, ANet.Ident, ANet.IdentPere, ANet.Ordre, ANet.CodeReference,
                                                    ANet.IdentLibelle, AArticle);
  }

 protected:
  ~TNetElementPilierDeCompetenceQRN() override = default;
};

#define KVO_NET_ELEMENT_PILIER_QRN(Classe, Record)             \
  using Classe##_Base = TNetElementPilierDeCompetenceQRN<Record>; \
  class Classe : public Classe##_Base {                        \
    KVO_CLASS(Classe, Classe##_Base)                           \
                                                               \
   public:                                                     \
    using Classe##_Base::Classe##_Base;                        \
                                                               \
   protected:                                                  \
    ~Classe() override = default;                              \
  };
KVO_NET_ELEMENT_PILIER_QRN(TNetElementPilierDeCompetenceQRNAvant11_0_0, TypeNetElementPilierDeCompetenceQRNAvant11_0_0)
KVO_NET_ELEMENT_PILIER_QRN(TNetElementPilierDeCompetenceQRNAvant12_0_0, TypeNetElementPilierDeCompetenceQRNAvant12_0_0)
#undef KVO_NET_ELEMENT_PILIER_QRN

// Reads older files with the first row that holds; registers
// "ELEMENTPILIERDECOMPETENCE" (old file ".EPL"), created with 10.0.0.0.
struct TInstanciateurElementPilierDeCompetence {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
