#include "data/stored/NetTableKVO_Cours.h"

#include "data/tables/TableKVO_RelationCours.h"

namespace kvo {

// --- records

static_assert(TypeNetCoursKVOAvant1600::cTaille == 91 + 1 && TypeNetCours::cTaille == 92 + 1,
              "the last field of each layout ends the record");
static_assert(TypeNetCoursAligne::cTaille == 100 + 1 + 3, "the aligned layouts end with 3 bytes of padding");

namespace {

template <class E>
E Enum8(const uint8_t* AOctets, int32_t AOffset, IPtr<IErreur>& AErreur, const char* AChamp) {
  return CodecNetTav::LireEnum8<E>(AOctets[AOffset], AErreur, AChamp);
}

TypeInfosCours InfosCoursNet(const uint8_t* AOctets) {
  TypeInfosCours r;
  r.Octets = {AOctets[0], AOctets[1]};
  return r;
}

}  // namespace

void TypeNetCoursKVOAvant1600::Decoder(const uint8_t* A, TypeNetCoursKVOAvant1600& N, IPtr<IErreur>& E) {
  N.Ident = GetLE<uint32_t>(A);
  N.StatutCours = Enum8<TypeStatutCours>(A, 4, E, "StatutCours");
  N.ChoixSemaine = EnsembleNet8<TypeSemaineFrequence>(A[5], E, "ChoixSemaine");
  N.DomaineCours = TypeDomaine::DepuisMot(GetLE<uint64_t>(A + 6));
  N.DomainePotentiel = TypeDomaine::DepuisMot(GetLE<uint64_t>(A + 14));
  N.Place = GetLE<uint32_t>(A + 22);
  N.Duree = GetLE<uint32_t>(A + 26);
  N.IdentLibelle = GetLE<uint32_t>(A + 30);
  N.Etat = Enum8<TypeEtatCours>(A, 34, E, "Etat");
  N.Periode = Enum8<TypeGenrePeriode>(A, 35, E, "Periode");
  N.RaisonEchec = Enum8<TypeRaisonEchec>(A, 36, E, "RaisonEchec");
  N.ModeRepartition = Enum8<TypeModeRepartition>(A, 37, E, "ModeRepartition");
  N.ModeRepartitionReel = Enum8<TypeModeRepartition>(A, 38, E, "ModeRepartitionReel");
  N.Parente = Enum8<TypeParenteCours>(A, 39, E, "Parente");
  N.IdentifiantCours = GetLE<uint32_t>(A + 40);
  N.ModaliteDElection = Enum8<TypeModaliteDElection>(A, 44, E, "ModaliteDElection");
  N.AvecInterClasse = A[45] != 0;
  N.InfosCours = InfosCoursNet(A + 46);
  N.DerniereModif = TDateTime(GetLE<double>(A + 48));
  N.Fractionnable = A[56] != 0;
  N.IdentMatiere = GetLE<uint32_t>(A + 57);
  N.IdentSite = GetLE<uint32_t>(A + 61);
  N.IdentPonderation = GetLE<uint32_t>(A + 65);
  N.IdentAlternance = GetLE<uint32_t>(A + 69);
  N.IdentModalite = GetLE<uint32_t>(A + 73);
  N.IdentCalendrier = GetLE<uint32_t>(A + 77);
  N.CoursFilsVolatiles = A[81] != 0;
  N.IdentPresident = GetLE<uint32_t>(A + 82);
  N.StatusExportationQuirane = Enum8<TypeStatusExportationQuirane>(A, 86, E, "StatusExportationQuirane");
  N.StatutExportationSTSWEB = Enum8<TypeStatutExportationSTSWEB>(A, 87, E, "StatutExportationSTSWEB");
  N.CoEnseignement = A[88] != 0;
  N.PersonnaliseForce = A[89] != 0;
  N.ImpressionMonoBloc = EnsembleNet8<TypeImpMonoBloc>(A[90], E, "ImpressionMonoBloc");
  N.ImpressionSeancesProfs = Enum8<TypeImpSeancesProfs>(A, 91, E, "ImpressionSeancesProfs");
}

void TypeNetCours::Decoder(const uint8_t* A, TypeNetCours& N, IPtr<IErreur>& E) {
  TypeNetCoursKVOAvant1600::Decoder(A, N, E);
  N.VerrouJaune = A[92] != 0;
}

void TypeNetCours::Encoder(const TypeNetCours& N, uint8_t* A) {
  PutLE<uint32_t>(A, N.Ident);
  A[4] = uint8_t(N.StatutCours);
  A[5] = N.ChoixSemaine.Octets[0];
  PutLE<uint64_t>(A + 6, N.DomaineCours.EnMot());
  PutLE<uint64_t>(A + 14, N.DomainePotentiel.EnMot());
  PutLE<uint32_t>(A + 22, N.Place);
  PutLE<uint32_t>(A + 26, N.Duree);
  PutLE<uint32_t>(A + 30, N.IdentLibelle);
  A[34] = uint8_t(N.Etat);
  A[35] = uint8_t(N.Periode);
  A[36] = uint8_t(N.RaisonEchec);
  A[37] = uint8_t(N.ModeRepartition);
  A[38] = uint8_t(N.ModeRepartitionReel);
  A[39] = uint8_t(N.Parente);
  PutLE<uint32_t>(A + 40, N.IdentifiantCours);
  A[44] = uint8_t(N.ModaliteDElection);
  A[45] = N.AvecInterClasse ? 1 : 0;
  A[46] = N.InfosCours.Octets[0];
  A[47] = N.InfosCours.Octets[1];
  PutLE<double>(A + 48, N.DerniereModif.Value);
  A[56] = N.Fractionnable ? 1 : 0;
  PutLE<uint32_t>(A + 57, N.IdentMatiere);
  PutLE<uint32_t>(A + 61, N.IdentSite);
  PutLE<uint32_t>(A + 65, N.IdentPonderation);
  PutLE<uint32_t>(A + 69, N.IdentAlternance);
  PutLE<uint32_t>(A + 73, N.IdentModalite);
  PutLE<uint32_t>(A + 77, N.IdentCalendrier);
  A[81] = N.CoursFilsVolatiles ? 1 : 0;
  PutLE<uint32_t>(A + 82, N.IdentPresident);
  A[86] = uint8_t(N.StatusExportationQuirane);
  A[87] = uint8_t(N.StatutExportationSTSWEB);
  A[88] = N.CoEnseignement ? 1 : 0;
  A[89] = N.PersonnaliseForce ? 1 : 0;
  A[90] = N.ImpressionMonoBloc.Octets[0];
  A[91] = uint8_t(N.ImpressionSeancesProfs);
  A[92] = N.VerrouJaune ? 1 : 0;
}

void TypeNetCoursAligne::Decoder(const uint8_t* A, TypeNetCoursAligne& N, IPtr<IErreur>& E) {
  N.Ident = GetLE<uint32_t>(A);
  N.StatutCours = Enum8<TypeStatutCours>(A, 4, E, "StatutCours");
  N.ChoixSemaine = EnsembleNet8<TypeSemaineFrequence>(A[5], E, "ChoixSemaine");
  N.DomaineCours = DomaineHebdomadaireNet(A + 6);
  N.DomainePotentiel = DomaineHebdomadaireNet(A + 13);
  N.Place = GetLE<uint32_t>(A + 20);
  N.Duree = GetLE<uint32_t>(A + 24);
  N.IdentLibelle = GetLE<uint32_t>(A + 28);
  N.Etat = A[34];
  N.Periode = Enum8<TypeGenrePeriode>(A, 35, E, "Periode");
  N.RaisonEchec = Enum8<TypeRaisonEchec>(A, 36, E, "RaisonEchec");
  N.ModeRepartition = Enum8<TypeModeRepartition>(A, 37, E, "ModeRepartition");
  N.ModeRepartitionReel = Enum8<TypeModeRepartition>(A, 38, E, "ModeRepartitionReel");
  N.Parente = Enum8<TypeParenteCours>(A, 39, E, "Parente");
  N.IdentifiantCours = GetLE<uint32_t>(A + 40);
  N.ModaliteDElection = Enum8<TypeModaliteDElection>(A, 44, E, "ModaliteDElection");
  N.AvecInterClasse = A[45] != 0;
  N.InfosCours = InfosCoursNet(A + 46);
  N.DerniereModif = TDateTime(GetLE<double>(A + 48));
  N.Fractionnable = A[56] != 0;
  N.IdentMatiere = GetLE<uint32_t>(A + 60);
  N.IdentSite = GetLE<uint32_t>(A + 68);
  N.IdentPonderation = GetLE<uint32_t>(A + 72);
  N.IdentAlternance = GetLE<uint32_t>(A + 76);
  N.IdentModalite = GetLE<uint32_t>(A + 80);
  N.IdentCalendrier = GetLE<uint32_t>(A + 84);
  N.CoursFilsVolatiles = A[88] != 0;
  N.IdentPresident = GetLE<uint32_t>(A + 92);
  N.StatusExportationQuirane = Enum8<TypeStatusExportationQuirane>(A, 96, E, "StatusExportationQuirane");
  N.CoEnseignement = A[97] != 0;
  N.PersonnaliseForce = A[98] != 0;
  N.Octet99 = A[99];
  N.Octet100 = A[100];
}

// --- conversions

namespace {

// The fields every layout holds under the same name and type.
template <class N>
void CopierChampsCommuns(const N& ANet, TypeCours& A) {
  A.Ident = ANet.Ident;
  A.StatutCours = ANet.StatutCours;
  A.ChoixSemaine = ANet.ChoixSemaine;
  A.DomaineCours = ANet.DomaineCours;
  A.DomainePotentiel = ANet.DomainePotentiel;
  A.Place = ANet.Place;
  A.Duree = ANet.Duree;
  A.Periode = ANet.Periode;
  A.RaisonEchec = ANet.RaisonEchec;
  A.ModeRepartition = ANet.ModeRepartition;
  A.ModeRepartitionReel = ANet.ModeRepartitionReel;
  A.Parente = ANet.Parente;
  A.IdentifiantCours = ANet.IdentifiantCours;
  A.ModaliteDElection = ANet.ModaliteDElection;
  A.AvecInterClasse = ANet.AvecInterClasse;
  A.InfosCours = ANet.InfosCours;
  A.DerniereModif = ANet.DerniereModif;
  A.Fractionnable = ANet.Fractionnable;
  A.CoursFilsVolatiles = ANet.CoursFilsVolatiles;
  A.StatusExportationQuirane = ANet.StatusExportationQuirane;
  A.CoEnseignement = ANet.CoEnseignement;
  A.PersonnaliseForce = ANet.PersonnaliseForce;
  A.NumeroCoursPere = 0;
}

// The references, in this order; the subject, the weighting, the
// alternation and the modality always have an article to point at.
template <class N>
void ReferencesLues(TNetXiKVO* ANetXi, const N& ANet, bool AMatiereObligatoire, TypeCours& A, IPtr<IErreur>& E) {
  TBaseXiKVO* b = ANetXi->BaseXiKVO();
  A.NumeroLibelle = ANetXi->IdentEnNumero(b->FLibelleCours, ANet.IdentLibelle, false, E);
  A.NumeroMatiere = ANetXi->IdentEnNumero(b->FMatiere, ANet.IdentMatiere, AMatiereObligatoire, E);
  A.NumeroSite = ANetXi->IdentEnNumero(b->FSite, ANet.IdentSite, false, E);
  A.NumeroPonderation = ANetXi->IdentEnNumero(b->FPonderation, ANet.IdentPonderation, true, E);
  A.NumeroAlternance = ANetXi->IdentEnNumero(b->FAlternance, ANet.IdentAlternance, true, E);
  A.NumeroModalite = ANetXi->IdentEnNumero(b->FModalite, ANet.IdentModalite, true, E);
  A.NumeroCalendrier = ANetXi->IdentEnNumero(b->FCalendrier, ANet.IdentCalendrier, false, E);
  A.NumeroPresident = ANetXi->IdentEnNumero(b->FPresidentConseil, ANet.IdentPresident, false, E);
}

void CopierChampsVersion15(const TypeNetCoursKVOAvant1600& ANet, TypeCours& A) {
  CopierChampsCommuns(ANet, A);
  A.Etat = ANet.Etat;
  A.StatutExportationSTSWEB = ANet.StatutExportationSTSWEB;
  A.ImpressionMonoBloc = ANet.ImpressionMonoBloc;
  A.ImpressionSeancesProfs = ANet.ImpressionSeancesProfs;
}

}  // namespace

IPtr<IErreur> TNetCours::DeserialiserArticle(const TypeNetCours& ANet, TypeCours& AArticle, TypeNetCommande) {
  IPtr<IErreur> e;
  CopierChampsVersion15(ANet, AArticle);
  AArticle.VerrouJaune = ANet.VerrouJaune;
  ReferencesLues(this, ANet, true, AArticle, e);
  return e;
}

IPtr<IErreur> TNetCours::SerialiserArticle(const TypeCours& A, TypeNetCours& N, TypeNetCommande, uint32_t) {
  IPtr<IErreur> e;
  N.Ident = A.Ident;
  N.StatutCours = A.StatutCours;
  N.ChoixSemaine = A.ChoixSemaine;
  N.DomaineCours = A.DomaineCours;
  N.DomainePotentiel = A.DomainePotentiel;
  N.Place = A.Place;
  N.Duree = A.Duree;
  N.Etat = A.Etat;
  N.Periode = A.Periode;
  N.RaisonEchec = A.RaisonEchec;
  N.ModeRepartition = A.ModeRepartition;
  N.ModeRepartitionReel = A.ModeRepartitionReel;
  N.Parente = A.Parente;
  N.IdentifiantCours = A.IdentifiantCours;
  N.ModaliteDElection = A.ModaliteDElection;
  N.AvecInterClasse = A.AvecInterClasse;
  N.InfosCours = A.InfosCours;
  N.DerniereModif = A.DerniereModif;
  N.Fractionnable = A.Fractionnable;
  N.CoursFilsVolatiles = A.CoursFilsVolatiles;
  N.StatusExportationQuirane = A.StatusExportationQuirane;
  N.StatutExportationSTSWEB = A.StatutExportationSTSWEB;
  N.CoEnseignement = A.CoEnseignement;
  N.PersonnaliseForce = A.PersonnaliseForce;
  N.ImpressionMonoBloc = A.ImpressionMonoBloc;
  N.ImpressionSeancesProfs = A.ImpressionSeancesProfs;
  N.VerrouJaune = A.VerrouJaune;
  TBaseXiKVO* b = FBaseXiKVO;
  N.IdentLibelle = NumeroEnIdent(b->FLibelleCours, A.NumeroLibelle, false, e);
  N.IdentMatiere = NumeroEnIdent(b->FMatiere, A.NumeroMatiere, true, e);
  N.IdentSite = NumeroEnIdent(b->FSite, A.NumeroSite, false, e);
  N.IdentPonderation = NumeroEnIdent(b->FPonderation, A.NumeroPonderation, true, e);
  N.IdentAlternance = NumeroEnIdent(b->FAlternance, A.NumeroAlternance, true, e);
  N.IdentModalite = NumeroEnIdent(b->FModalite, A.NumeroModalite, true, e);
  N.IdentCalendrier = NumeroEnIdent(b->FCalendrier, A.NumeroCalendrier, false, e);
  N.IdentPresident = NumeroEnIdent(b->FPresidentConseil, A.NumeroPresident, false, e);
  return e;
}

IPtr<IErreur> TNetCoursKVOAvant1600::DeserialiserArticle(const TypeNetCoursKVOAvant1600& ANet, TypeCours& AArticle,
                                                         TypeNetCommande) {
  IPtr<IErreur> e;
  CopierChampsVersion15(ANet, AArticle);
  ReferencesLues(this, ANet, true, AArticle, e);
  return e;
}

// Before version 15 a course other than ordinary teaching may have no
// subject; the export status towards STS-Web did not exist.
template <class R>
IPtr<IErreur> TNetCoursAvant1500_Base<R>::DeserialiserArticle(const R& ANet, TypeCours& A, TypeNetCommande) {
  IPtr<IErreur> e;
  CopierChampsCommuns(ANet, A);
  switch (ANet.Etat) {
    case uint8_t(TypeEtatCoursAvant1500::EnEchecAV15): A.Etat = TypeEtatCours::EnEchec; break;
    case uint8_t(TypeEtatCoursAvant1500::ImposeAV15): A.Etat = TypeEtatCours::Impose; break;
    case uint8_t(TypeEtatCoursAvant1500::TjsPoseAV15):
    case uint8_t(TypeEtatCoursAvant1500::PoseAV15): A.Etat = TypeEtatCours::Pose; break;
    case uint8_t(TypeEtatCoursAvant1500::APoserAV15): A.Etat = TypeEtatCours::APoser; break;
    default:  // the state the course table gives a new course stays
      this->AjouterAvertissementDeserialisation(
          e, Format(QStringLiteral("Champ Etat : valeur %d hors de l'énumération, état initial gardé"),
                    {int32_t(ANet.Etat)}));
  }
  A.StatutExportationSTSWEB = TypeStatutExportationSTSWEB::SESTS_ManuelAutoriserExportAPriori;
  if constexpr (std::is_same_v<R, TypeNetCoursKVOAvant1303>) {
    A.ImpressionMonoBloc = {};
    A.ImpressionSeancesProfs = TypeImpSeancesProfs::TISP_Aucun;
  } else {
    if constexpr (std::is_same_v<R, TypeNetCoursKVOAvant1304>)
      A.ImpressionMonoBloc = ANet.Octet99 ? TypeImpsMonoBloc{TypeImpMonoBloc::TISC_Regroupement} : TypeImpsMonoBloc{};
    else
      A.ImpressionMonoBloc = EnsembleNet8<TypeImpMonoBloc>(ANet.Octet99, e, "ImpressionMonoBloc");
    A.ImpressionSeancesProfs = CodecNetTav::LireEnum8<TypeImpSeancesProfs>(ANet.Octet100, e, "ImpressionSeancesProfs");
  }
  ReferencesLues(this, ANet, A.StatutCours == TypeStatutCours::EnseignementNormal, A, e);
  return e;
}

// --- hooks

// A course is its own father until the course links, read after the
// courses, say otherwise; an in-place write that checks no reference and
// sends no command.
template <class R>
void TNetCours_Base<R>::FaireApresChargementArticle(const QByteArray&, uint32_t ANumero, IPtr<IErreur>& AErreur,
                                                    const void*) {
  AErreur = nullptr;
  TBaseXiKVO* b = this->FBaseXiKVO;
  TXiCours* cours = b->FCours;
  TypeCours c;
  if (!cours->TryGet(ANumero, c)) return;
  if (c.Parente != TypeParenteCours::CoursFils) {
    c.NumeroCoursPere = ANumero;
    cours->ModifierArticle(ANumero, c, {TypeOptionVerificationXiCS::autoriserModifReferencement});
  } else {
    const uint32_t pere = b->FRelationCours ? b->FRelationCours->NumeroCoursPereDeCoursNumero(ANumero) : ANumero;
    if (pere != ANumero && pere != c.NumeroCoursPere) {
      c.NumeroCoursPere = pere;
      cours->ModifierArticle(ANumero, c, {TypeOptionVerificationXiCS::autoriserModifReferencement});
    }
  }
  cours->NourrirCompteurIdentifiant(c.IdentifiantCours);
}

// A created or modified course feeds the identifier counter and, without a
// father, takes the one its link gives; a deleted one has nothing to read.
void TNetCours::FaireApresNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero) {
  if (ACommande != TypeNetCommande::S) {
    TXiCours* cours = FBaseXiKVO->FCours;
    TypeCours c;
    if (cours->TryGet(ANumero, c)) {
      cours->NourrirCompteurIdentifiant(c.IdentifiantCours);
      if (c.NumeroCoursPere == 0 && FBaseXiKVO->FRelationCours) {
        c.NumeroCoursPere = FBaseXiKVO->FRelationCours->NumeroCoursPereDeCoursNumero(ANumero);
        cours->ModifierArticle(ANumero, c, {TypeOptionVerificationXiCS::autoriserModifReferencement});
      }
    }
  }
  inherited::FaireApresNetModificationArticle(ACommande, ANumero);
}

template class TNetCours_Base<TypeNetCours>;
template class TNetCours_Base<TypeNetCoursKVOAvant1600>;
template class TNetCours_Base<TypeNetCoursKVOAvant1303>;
template class TNetCours_Base<TypeNetCoursKVOAvant1304>;
template class TNetCours_Base<TypeNetCoursKVOAvant1500>;
template class TNetCoursAvant1500_Base<TypeNetCoursKVOAvant1303>;
template class TNetCoursAvant1500_Base<TypeNetCoursKVOAvant1304>;
template class TNetCoursAvant1500_Base<TypeNetCoursKVOAvant1500>;

// --- instantiator

namespace {

const TypeLecteurNetXiKVO cLecteursCours[] = {
    {{13, 0, 3, 0}, &CreerNetXi<TNetCoursKVOAvant1303>},
    {{13, 0, 4, 0}, &CreerNetXi<TNetCoursKVOAvant1304>},
    {{14, 0, 99, 0}, &CreerNetXi<TNetCoursKVOAvant1500>},
    {{16, 0, 0, 0}, &CreerNetXi<TNetCoursKVOAvant1600>},
};

}  // namespace

std::span<const TypeLecteurNetXiKVO> TInstanciateurCours::Lecteurs() { return cLecteursCours; }

TNetXi* TInstanciateurCours::Instancier(TNetBase* ANetBase) {
  return EnregistrerNetXiTav(ANetBase, ChoisirLecteurKVO(cLecteursCours, &CreerNetXi<TNetCours>, ANetBase),
                             &TXiCours::StaticClass(), QStringLiteral("COURS"));
}

}  // namespace kvo
