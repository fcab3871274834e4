#pragma once
// The stored competence pillars ("PILIERDECOMPETENCE", old file ".PIL",
// present in files from 10.0.0.0): written field by field (ident, origin by
// its 4-byte ordinal, code, label, short label, order as a signed 32-bit
// number); read from the raw records of grade-book files before 11.0.0,
// whose B2I and LVE-A2 codes give the pillar its order.
#include <span>

#include "data/objects/BaseXiTav.h"
#include "data/shared/TableTav_PilierDeCompetence.h"
#include "data/stored/shared/NetXiTav.h"
#include "data/stored/shared/NetXiTavBrut.h"

namespace kvo {

inline constexpr const char cNomNetPilierDeCompetence[] = "PILIERDECOMPETENCE";

struct TypeNetPilierDeCompetence {
  static constexpr bool cFixe = false;
  static constexpr int32_t cTaille = 24;
  uint32_t Ident = 0;
  TypeOrigineCreationPilier OrigineCreation = TypeOrigineCreationPilier::OCPIL_Utilisateur;
  QString Code;
  QString Libelle;
  QString LibelleCourt;
  int32_t Ordre = 0;
  static void Lire(IFormatter* AFormatter, TypeNetPilierDeCompetence& ANet);
  static void Ecrire(IFormatter* AFormatter, const TypeNetPilierDeCompetence& ANet);
};

// The codes the grade book wrote for the B2I pillars become the resource
// texts "B2I Collège" and "B2I Lycée".
QString CodePilierB2ICollege();
QString CodePilierB2ILycee();
// An older pillar's order and code from its code, trimmed and compared
// ignoring case and accents: "B2ICollège" -2, "B2ILycée" -1 (both recoded),
// "LVE-A2" 2; any other code keeps both.
void OrdreEtCodePilierAvantTavrin(QString& ACode, int32_t& AOrdre);

// Grade-book files before 11.0.0: an ident, an 8-bit code of 10, an 8-bit
// label of 255, one filler byte.
struct TypeNetPilierDeCompetenceQRNAvant11_0_0 {
  static constexpr int32_t Taille = 272;
  static constexpr int32_t OffsetIdent = 0, OffsetCode = 4, OffsetLibelle = 15;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, TypePilierDeCompetence& AArticle, TypeNetCommande);
};


// --- the stored table

using TNetPilierDeCompetence_Base = TNetXiTavType<TypePilierDeCompetence, TypeNetPilierDeCompetence>;

class TNetPilierDeCompetence : public TNetPilierDeCompetence_Base {
  KVO_CLASS(TNetPilierDeCompetence, TNetPilierDeCompetence_Base)

 public:
  using TNetPilierDeCompetence_Base::TNetPilierDeCompetence_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetPilierDeCompetence& ANet, TypePilierDeCompetence& AArticle,
                                    TypeNetCommande) override;
  IPtr<IErreur> SerialiserArticle(const TypePilierDeCompetence& AArticle, TypeNetPilierDeCompetence& ANet,
                                  TypeNetCommande, uint32_t) override;

 protected:
  ~TNetPilierDeCompetence() override = default;
};

KVO_NET_XI_TAV_BRUT(TNetPilierDeCompetenceQRNAvant11_0_0, TypePilierDeCompetence,
                    TypeNetPilierDeCompetenceQRNAvant11_0_0)

// Reads grade-book files before 11.0.0 in their layout; registers
// "PILIERDECOMPETENCE" (old file ".PIL"), created with 10.0.0.0.
struct TInstanciateurPilierDeCompetence {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
