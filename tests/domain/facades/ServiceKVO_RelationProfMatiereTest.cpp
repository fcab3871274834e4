#include "domain/facades/ServiceKVO_RelationProfMatiere.h"

#include "domain/facades/I_AssociationMatiereVUV.h"
#include "tests/core/persistence/ServicesApplicationFactices.h"
#include "tests/domain/facades/EssaiRoutines.h"
#include "tests/domain/facades/FauxAppliquant.h"

KVO_FAUX_SERVICE(TFauxRelationProfMatiere, IServiceRelationProfMatiere)
KVO_FAUX_APPLIQUANT(TServiceProfMatiereAppliquant, IServiceRelationProfMatiere)

namespace kvotest {
namespace {

using namespace kvo;

TypeRelationProfMatiere Lien(uint32_t AProf, uint32_t AMatiere, bool AManuelle = true) {
  TypeRelationProfMatiere r{};
  r.NumeroProf = AProf;
  r.NumeroMatiere = AMatiere;
  r.CreationManuelle = AManuelle;
  return r;
}

void LienCourant(TEssaiFacade& E, TFauxService&) { E.CreerCourant(E.B->FRelationProfMatiere, Lien(3, 4)); }
void CreationReelle(TEssaiFacade& E, TFauxService& F) {
  F.FNumeroCree = E.Creer(E.B->FRelationProfMatiere, Lien(3, 4));
}

const TCasRoutine cRoutines[] = {
    {"CreerSurModeleRelationProfMatiere", TypeRoutine::CreationCourante, "CreerSurModele({0, 3, 4, True, False}, 0)",
     [] {
       TypeRelationProfMatiere r = Lien(3, 4, false);
       r.MatierePrincipale = true;
       return CreerSurModeleRelationProfMatiere(r);
     },
     nullptr, CreationReelle},
    {"CreerRelationProfMatiere", TypeRoutine::CreationCourante, "Creer(3, 4, True, 0)",
     [] { return CreerRelationProfMatiere(3, 4, true); }, nullptr, CreationReelle},
    {"SupprimerRelationProfMatiere", TypeRoutine::Action, "Supprimer(7)",
     [] { return SupprimerRelationProfMatiere(7); }},
    {"SupprimerRelationProfMatiereCourant", TypeRoutine::Action, "Supprimer(1)",
     [] { return SupprimerRelationProfMatiereCourant(); }, nullptr, LienCourant},
    {"ModifierMatierePrincipaleRelationProfMatiere", TypeRoutine::Action, "ModifierMatierePrincipale(7, True)",
     [] { return ModifierMatierePrincipaleRelationProfMatiere(7, true); }},
    {"ModifierMatierePrincipaleRelationProfMatiereCourant", TypeRoutine::Action, "ModifierMatierePrincipale(1, False)",
     [] { return ModifierMatierePrincipaleRelationProfMatiereCourant(false); }, nullptr, LienCourant},
    {"ModifierCreationManuelleRelationProfMatiere", TypeRoutine::Action, "ModifierCreationManuelle(7, False)",
     [] { return ModifierCreationManuelleRelationProfMatiere(7, false); }},
    {"ModifierCreationManuelleRelationProfMatiereCourant", TypeRoutine::Action, "ModifierCreationManuelle(1, True)",
     [] { return ModifierCreationManuelleRelationProfMatiereCourant(true); }, nullptr, LienCourant},
    {"InitialiserMatierePrincipaleDesRelationsRelationProfMatiere", TypeRoutine::Action,
     "InitialiserMatierePrincipaleDesRelations()",
     [] { return InitialiserMatierePrincipaleDesRelationsRelationProfMatiere(); }},
};

}  // namespace

KVO_ESSAI_ROUTINES(RelationProfMatiere, TFauxRelationProfMatiere, cRoutines)

// --- teacher-subject links from the VUV services

// The VUV exchange's lookup: VUV subject 100 + n stands for base subject n, 109 for none.
class TAssociationMatiereVUVFactice : public TObjetInterfacable, public IAssociationMatiereVUV {
  KVO_CLASS(TAssociationMatiereVUVFactice, TObjetInterfacable)
  KVO_IMPLEMENTS(IAssociationMatiereVUV)

 public:
  TAssociationMatiereVUVFactice() : TObjetInterfacable(true) {}
  uint32_t NumeroMatiereAssocieeALaMatiereVUVNumero(uint32_t ANumeroMatiereVUV) override {
    return ANumeroMatiereVUV == 109 ? 0 : ANumeroMatiereVUV - 100;
  }

 protected:
  ~TAssociationMatiereVUVFactice() override = default;
};

class LiensProfMatiereVUV : public TEssaiFacade {
 protected:
  void SetUp() override {
    TEssaiFacade::SetUp();
    FAssociation = std::make_unique<TEnregistrementExtension>(IAssociationMatiereVUV::IID, FFactice.get());
    FFaux = EnregistrerFaux<TServiceProfMatiereAppliquant>(Liste());
    TXiRelationProfMatiere* t = B->FRelationProfMatiere;
    FFaux->FEffet = [t](const QString& AMethode, const TArgumentsFaux& A, IPtr<IResultat>&) {
      ASSERT_EQ(QStringLiteral("Creer"), AMethode);
      *Arg<uint32_t>(A, 3) = Creer(t, Lien(*Arg<uint32_t>(A, 0), *Arg<uint32_t>(A, 1), *Arg<bool>(A, 2)));
    };
    for (int i = 0; i < 4; ++i) {
      TypeMatiere m = B->FMatiere->NouvelArticle();
      m.Code = QStringLiteral("M%1").arg(i + 1);
      m.Libelle = m.Code;
      Creer(B->FMatiere, m);  // subjects 1 to 4
    }
    TypeProfesseur p = B->FProfesseur->NouvelArticle();
    p.Nom = QStringLiteral("Durand");
    FProf = Creer(B->FProfesseur, p);
    p.Nom = QStringLiteral("Non désigné");
    FNonDesigne = Creer(B->FProfesseur, p);
    B->FProfesseur->SetNumeroProfesseurNonDesigne(FNonDesigne);
  }
  void TearDown() override {
    FAssociation.reset();
    TEssaiFacade::TearDown();
  }
  void ProfVUV(uint32_t AProf, uint32_t AProfVUV) {
    TypeRelationProfesseurProfesseurVUV r{};
    r.NumeroProfesseur = AProf;
    r.NumeroProfesseurVUV = AProfVUV;
    Creer(B->FRelationProfesseurProfesseurVUV, r);
  }
  void ServiceVUV(uint32_t AProfVUV, uint32_t AMatiereVUV) {
    TypeServiceVUV s{};
    s.NumeroProfesseur = AProfVUV;
    s.NumeroMatiere = AMatiereVUV;
    s.Matricule = QStringLiteral("S%1").arg(B->FServiceVUV->NombreArticles() + 1);
    Creer(B->FServiceVUV, s);
  }

  TServiceProfMatiereAppliquant* FFaux = nullptr;
  IPtr<IAssociationMatiereVUV> FFactice{Create<TAssociationMatiereVUVFactice>()};
  std::unique_ptr<TEnregistrementExtension> FAssociation;
  uint32_t FProf = 0;
  uint32_t FNonDesigne = 0;
};

TEST_F(LiensProfMatiereVUV, EachSubjectOfTheVUVServicesIsLinkedOnce) {
  Creer(B->FRelationProfMatiere, Lien(FProf, 2));  // already taught
  ProfVUV(FProf, 7);
  ProfVUV(FProf, 8);
  ProfVUV(FNonDesigne, 9);
  ServiceVUV(7, 101);
  ServiceVUV(7, 102);
  ServiceVUV(7, 109);  // no base subject
  ServiceVUV(8, 105);  // subject 5 does not exist
  ServiceVUV(8, 101);  // linked by the first service
  ServiceVUV(8, 103);
  ServiceVUV(9, 104);  // another teacher's VUV teacher
  CreerRelationsProfMatiereDepuisServicesVUV(FProf);
  EXPECT_EQ((QStringList{"Creer(1, 1, False, 0)", "Creer(1, 3, False, 0)"}), FFaux->FAppels);
  EXPECT_EQ((TCardinalDynArray{1, 2, 3}), B->FRelationProfMatiere->NumerosMatieresDeProfNumero(FProf));
}

TEST_F(LiensProfMatiereVUV, NoLinkForTheTeacherNotDesignatedNorForANumberThatIsNoTeacher) {
  ProfVUV(FNonDesigne, 9);
  ProfVUV(77, 9);
  ServiceVUV(9, 101);
  CreerRelationsProfMatiereDepuisServicesVUV(FNonDesigne);
  CreerRelationsProfMatiereDepuisServicesVUV(77);
  EXPECT_EQ(QStringList{}, FFaux->FAppels);
  EXPECT_EQ(0u, B->FRelationProfMatiere->NombreArticles());
}

TEST_F(LiensProfMatiereVUV, ARefusedCreationIsPassedOver) {
  ProfVUV(FProf, 7);
  ServiceVUV(7, 101);
  ServiceVUV(7, 103);
  FFaux->FReponse = TypeReponseFaux::Exception;
  EXPECT_NO_THROW(CreerRelationsProfMatiereDepuisServicesVUV(FProf));
  EXPECT_EQ((QStringList{"Creer(1, 1, False, 0)", "Creer(1, 3, False, 0)"}), FFaux->FAppels);
}

// Without the exchange's lookup, the shared table's links answer.
TEST_F(LiensProfMatiereVUV, TheSharedLinksAnswerWithoutTheExchangesLookup) {
  TypeRelationMatiereMatiereVUV r{};
  r.NumeroMatiere = 2;
  r.NumeroMatiereVUV = 3;
  Creer(B->FRelationMatiereMatiereVUV, r);
  EXPECT_EQ(3u, NumeroMatiereAssocieeALaMatiereVUVNumero(103));  // the lookup registered answers first
  FAssociation.reset();
  TEnregistrementExtension aucune(IAssociationMatiereVUV::IID, nullptr);
  EXPECT_EQ(2u, NumeroMatiereAssocieeALaMatiereVUVNumero(3));
  EXPECT_EQ(0u, NumeroMatiereAssocieeALaMatiereVUVNumero(4));
  BaseOuverte(false);
  EXPECT_EQ(0u, NumeroMatiereAssocieeALaMatiereVUVNumero(3));
  BaseOuverte(true);
}

}  // namespace kvotest
