#include "data/stored/shared/NetTableTav_Professeur.h"

#include "data/stored/shared/ConvertisseurMatiereQRNAvantTavrin.h"

#include <cstring>

#include "app/users/ConversionIdentNumero.h"
#include "app/users/CryptageLoginMotDePasse.h"
#include "core/objects/I_InformationApplication.h"
#include "core/objects/Traduction.h"
#include "core/rtl/Strings.h"
#include "data/stored/shared/CodecArticleNet.h"
#include "data/stored/shared/NetTableQrn_InfosProfesseurAvantTavrin.h"
#include "data/stored/shared/NetTableTav_EtablissementBase.h"
#include "data/stored/shared/ServiceTav_Authentifiant.h"
#include "data/stored/shared/ServiceTav_InspecteurPedagogique.h"
#include "data/stored/shared/ServiceTav_Professeur.h"

namespace kvo {

// --- the current layout

IPtr<IErreur> TypeNetProfesseur::Deserialiser(const QByteArray& ANet, TypeProfesseur& AArticle, TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetProfesseur);
  const auto* octets = reinterpret_cast<const uint8_t*>(ANet.constData());
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Nom = l.ChaineLarge<30>(OffsetNom, "Nom");
  AArticle.Prenom = l.ChaineLarge<16>(OffsetPrenom, "Prenom");
  AArticle.AbreviationNom = l.ChaineLarge<5>(OffsetAbreviationNom, "AbreviationNom");
  AArticle.Infos = l.ChaineLarge<40>(OffsetInfos, "Infos");
  AArticle.NombreDoccurences = l.Cardinal(OffsetNombreDOccurences);
  AArticle.NumeroIndividu = l.ChaineLarge<10>(OffsetNumeroIndividu, "NumeroIndividu");
  AArticle.QuotiteAnnuelle = l.Reel(OffsetQuotiteAnnuelle);
  AArticle.QuotiteService = l.Reel(OffsetQuotiteService);
  AArticle.QuotiteServiceRendu = l.Reel(OffsetQuotiteServiceRendu);
  AArticle.MaxHeuresServices = l.Reel(OffsetMaxHeuresServices);
  AArticle.RemplacantPotentiel = l.Booleen(OffsetRemplacantPotentiel);
  AArticle.NombreHeuresP1 = l.Cardinal(OffsetNombreHeuresP1);
  AArticle.DateNaissance = l.DateHeure(OffsetDateNaissance);
  AArticle.LieuNaissance = l.ChaineLarge<30>(OffsetLieuNaissance, "LieuNaissance");
  AArticle.Diplome = l.ChaineLarge<60>(OffsetDiplome, "Diplome");
  AArticle.Commentaire = l.ChaineLarge<255>(OffsetCommentaire, "Commentaire");
  AArticle.NumeroInsee = l.ChaineLarge<13>(OffsetNumeroInsee, "NumeroInsee");
  AArticle.DateEntreeEchelon = l.DateHeure(OffsetDateEntreeEchelon);
  AArticle.NoteInspection = l.Reel(OffsetNoteInspection);
  AArticle.NomJeuneFille = l.ChaineLarge<30>(OffsetNomJeuneFille, "NomJeuneFille");
  AArticle.EchelonGrade = l.Cardinal(OffsetEchelonGrade);
  AArticle.Support = l.Enumeration<TypeSupport>(OffsetSupport, "Support");
  AArticle.DateGrade = l.DateHeure(OffsetDateGrade);
  AArticle.DateAffectation = l.DateHeure(OffsetDateAffectation);
  AArticle.DateInspection = l.DateHeure(OffsetDateInspection);
  AArticle.NumeroGeneration = l.Cardinal(OffsetNumeroGeneration);
  AArticle.NUMEN = l.ChaineLarge<16>(OffsetNUMEN, "NUMEN");
  AArticle.ParametresInternet = l.ChaineLarge<255>(OffsetParametresInternet, "ParametresInternet");
  AArticle.ConsultationCDTAutorisee = l.Booleen(OffsetConsultationCDTAutorisee);
  AArticle.CodeProfesseur = l.ChaineLarge<30>(OffsetCodeProfesseur, "CodeProfesseur");
  AArticle.DateDerniereTentativeAuthentification = l.DateHeure(OffsetDateDerniereTentativeAuthentification);
  for (size_t i = 0; i < AArticle.TentativeConnexionCompteAvecEchec.size(); ++i)
    AArticle.TentativeConnexionCompteAvecEchec[i] =
        GetLE<uint16_t>(octets + OffsetTentativeConnexionCompteAvecEchec + 2 * i);
  AArticle.DestinataireInfosGenerales = l.Booleen(OffsetDestinataireInfosGenerales);
  AArticle.DestinataireInfosParent = l.Booleen(OffsetDestinataireInfosParent);
  return l.Erreur();
}

void TypeNetProfesseur::Serialiser(const TypeProfesseur& AArticle, QByteArray& ANet, TypeNetCommande) {
  TEcrivainArticleNet e(Taille);
  e.Cardinal(OffsetIdent, AArticle.Ident);
  e.ChaineLarge(OffsetNom, AArticle.Nom);
  e.ChaineLarge(OffsetPrenom, AArticle.Prenom);
  e.ChaineLarge(OffsetAbreviationNom, AArticle.AbreviationNom);
  e.ChaineLarge(OffsetInfos, AArticle.Infos);
  e.Cardinal(OffsetNombreDOccurences, AArticle.NombreDoccurences);
  e.ChaineLarge(OffsetNumeroIndividu, AArticle.NumeroIndividu);
  e.Reel(OffsetQuotiteAnnuelle, AArticle.QuotiteAnnuelle.EnReel());
  e.Reel(OffsetQuotiteService, AArticle.QuotiteService.EnReel());
  e.Reel(OffsetQuotiteServiceRendu, AArticle.QuotiteServiceRendu.EnReel());
  e.Reel(OffsetMaxHeuresServices, AArticle.MaxHeuresServices.EnReel());
  e.Booleen(OffsetRemplacantPotentiel, AArticle.RemplacantPotentiel);
  e.Cardinal(OffsetNombreHeuresP1, AArticle.NombreHeuresP1);
  e.DateHeure(OffsetDateNaissance, AArticle.DateNaissance);
  e.ChaineLarge(OffsetLieuNaissance, AArticle.LieuNaissance);
  e.ChaineLarge(OffsetDiplome, AArticle.Diplome);
  e.ChaineLarge(OffsetCommentaire, AArticle.Commentaire);
  e.ChaineLarge(OffsetNumeroInsee, AArticle.NumeroInsee);
  e.DateHeure(OffsetDateEntreeEchelon, AArticle.DateEntreeEchelon);
  e.Reel(OffsetNoteInspection, AArticle.NoteInspection);
  e.ChaineLarge(OffsetNomJeuneFille, AArticle.NomJeuneFille);
  e.Cardinal(OffsetEchelonGrade, AArticle.EchelonGrade);
  e.Enumeration(OffsetSupport, AArticle.Support);
  e.DateHeure(OffsetDateGrade, AArticle.DateGrade);
  e.DateHeure(OffsetDateAffectation, AArticle.DateAffectation);
  e.DateHeure(OffsetDateInspection, AArticle.DateInspection);
  e.Cardinal(OffsetNumeroGeneration, AArticle.NumeroGeneration);
  e.ChaineLarge(OffsetNUMEN, AArticle.NUMEN);
  e.ChaineLarge(OffsetParametresInternet, AArticle.ParametresInternet);
  e.Booleen(OffsetConsultationCDTAutorisee, AArticle.ConsultationCDTAutorisee);
  e.ChaineLarge(OffsetCodeProfesseur, AArticle.CodeProfesseur);
  e.DateHeure(OffsetDateDerniereTentativeAuthentification, AArticle.DateDerniereTentativeAuthentification);
  e.Booleen(OffsetDestinataireInfosGenerales, AArticle.DestinataireInfosGenerales);
  e.Booleen(OffsetDestinataireInfosParent, AArticle.DestinataireInfosParent);
  ANet = e.Octets();
  auto* octets = reinterpret_cast<uint8_t*>(ANet.data());
  for (size_t i = 0; i < AArticle.TentativeConnexionCompteAvecEchec.size(); ++i)
    PutLE<uint16_t>(octets + OffsetTentativeConnexionCompteAvecEchec + 2 * i,
                    AArticle.TentativeConnexionCompteAvecEchec[i]);
}

namespace {

// A reference of the current record: where its ident is stored, the
// in-memory field, the referenced table, whether it is mandatory, and
// whether the empty subject stands in on reading.
struct TypeReferenceProfesseur {
  int32_t Offset;
  uint32_t TypeProfesseur::*Numero;
  TXiClientServeur_* (*Table)(TBaseXiTav*);
  bool Obligatoire;
  bool MatiereVideParDefaut;
};

#define KVO_TABLE_REF(Champ) [](TBaseXiTav* B) -> TXiClientServeur_* { return B->Champ; }
using N = TypeNetProfesseur;
const TypeReferenceProfesseur cReferencesProfesseur[] = {
    {N::OffsetIdentInspecteur, &TypeProfesseur::NumeroInspecteur, KVO_TABLE_REF(FInspecteurPedagogique), false, false},
    {N::OffsetIdentCivilite, &TypeProfesseur::NumeroCivilite, KVO_TABLE_REF(FCivilite), false, false},
    {N::OffsetIdentDiscipline, &TypeProfesseur::NumeroDiscipline, KVO_TABLE_REF(FDiscipline), false, false},
    {N::OffsetIdentStatut, &TypeProfesseur::NumeroStatut, KVO_TABLE_REF(FStatut), true, false},
    {N::OffsetIdentEtablissementVS, &TypeProfesseur::NumeroEtablissementVS, KVO_TABLE_REF(FEtablissement), false,
     false},
    {N::OffsetIdentMatierePref, &TypeProfesseur::NumeroMatierePref, KVO_TABLE_REF(FMatiere), true, true},
    {N::OffsetIdentAutorisation, &TypeProfesseur::NumeroAutorisation, KVO_TABLE_REF(FAutorisationProfesseur), true,
     false},
    {N::OffsetIdentContraintes, &TypeProfesseur::NumeroContraintes, KVO_TABLE_REF(FContraintesProfesseur), true,
     false},
    {N::OffsetIdentCoordonnees, &TypeProfesseur::NumeroCoordonnees, KVO_TABLE_REF(FCoordonnees), false, false},
    {N::OffsetIdentAuthentifiant, &TypeProfesseur::NumeroAuthentifiant, KVO_TABLE_REF(FAuthentifiant), true, false},
    {N::OffsetIdentAuthentifiantENT, &TypeProfesseur::NumeroAuthentifiantENT, KVO_TABLE_REF(FAuthentifiant), true,
     false},
    {N::OffsetIdentAuthentifiantOstrel, &TypeProfesseur::NumeroAuthentifiantOstrel, KVO_TABLE_REF(FAuthentifiant),
     true, false},
    {N::OffsetIdentAuthentifiantCAS, &TypeProfesseur::NumeroAuthentifiantCAS, KVO_TABLE_REF(FAuthentifiant), false,
     false},
    {N::OffsetIdentGrade, &TypeProfesseur::NumeroGrade, KVO_TABLE_REF(FGrade), false, false},
    {N::OffsetIdentModaliteAffectation, &TypeProfesseur::NumeroModaliteAffectation,
     KVO_TABLE_REF(FModaliteAffectation), false, false},
    {N::OffsetIdentModaliteService, &TypeProfesseur::NumeroModaliteService, KVO_TABLE_REF(FModaliteService), false,
     false},
    {N::OffsetIdentFonctionProf, &TypeProfesseur::NumeroFonctionProf, KVO_TABLE_REF(FFonctionProf), false, false},
    {N::OffsetIdentNatureSupport, &TypeProfesseur::NumeroNatureSupport, KVO_TABLE_REF(FNatureSupport), false, false},
    {N::OffsetIdentDisciplineRecrut, &TypeProfesseur::NumeroDisciplineRecrut, KVO_TABLE_REF(FDiscipline), false,
     false},
};
#undef KVO_TABLE_REF

uint32_t NumeroMatiereVide(TBaseXiTav* ABase) { return ABase && ABase->FMatiere ? ABase->FMatiere->NumeroArticleVide() : 0; }

}  // namespace

IPtr<IErreur> TNetProfesseur::DeserialiserArticle(const TypeNetBrut<TypeNetProfesseur>& ANet, TypeProfesseur& AArticle,
                                                  TypeNetCommande ACommande) {
  IPtr<IErreur> erreur = TypeNetProfesseur::Deserialiser(ANet.Octets, AArticle, ACommande);
  const auto* octets = reinterpret_cast<const uint8_t*>(ANet.Octets.constData());
  TBaseXiTav* b = BaseXiTav();
  for (const TypeReferenceProfesseur& r : cReferencesProfesseur)
    AArticle.*r.Numero = IdentEnNumeroAvecErreur(b ? r.Table(b) : nullptr, GetLE<uint32_t>(octets + r.Offset),
                                                 r.Obligatoire, r.MatiereVideParDefaut ? NumeroMatiereVide(b) : 0,
                                                 r.MatiereVideParDefaut, erreur, b ? b->FProfesseur : nullptr);
  return erreur;
}

IPtr<IErreur> TNetProfesseur::SerialiserArticle(const TypeProfesseur& AArticle, TypeNetBrut<TypeNetProfesseur>& ANet,
                                                TypeNetCommande ACommande, uint32_t) {
  IPtr<IErreur> erreur;
  TypeNetProfesseur::Serialiser(AArticle, ANet.Octets, ACommande);
  auto* octets = reinterpret_cast<uint8_t*>(ANet.Octets.data());
  TBaseXiTav* b = BaseXiTav();
  for (const TypeReferenceProfesseur& r : cReferencesProfesseur)
    PutLE<uint32_t>(octets + r.Offset,
                    NumeroEnIdentAvecErreur(b ? r.Table(b) : nullptr, AArticle.*r.Numero, r.Obligatoire, 0, false,
                                            erreur, b ? b->FProfesseur : nullptr));
  return erreur;
}

// --- the older layouts of this product

namespace {

// The fields every older layout of this product places alike, up to the
// comment (8-bit layouts) or at their own offsets (the wide one).
struct TypeOffsetsKVOAncien {
  bool Large;
  int32_t Nom, Prenom, AbreviationNom, Infos, EMail, NombreDOccurences, IdentCivilite, IdentDiscipline,
      NumeroIndividu, TravailEnDemiJournee, QuotiteAnnuelle, QuotiteService, QuotiteServiceRendu, MaxHeuresParJour,
      MaxHeuresMatin, MaxHeuresApresMidi, MaxHeuresServices, MaxMatinsTravailles, MaxApresMidisTravailles,
      JoursLibresGarantis, DemiJoursLibresGarantis, IdentStatut, RemplacantPotentiel, NombreHeuresP1, DateNaissance,
      LieuNaissance, Diplome, IdentEtablissementVS, Commentaire, NumeroInsee, DateEntreeEchelon, NoteInspection,
      NomInspecteur, IdentMatierePref, AccepteSMS, JoursEcourtesAuPlusTotGarantis, NombreHeuresEcourteesAuPlusTot,
      JoursEcourtesAuPlusTardGarantis, NombreHeuresEcourteesAuPlusTard, JoursConcernesDemiPension;
};
// -1: the layout has no such field.
constexpr TypeOffsetsKVOAncien cOffsetsKVOAvant1500 = {
    .Large = false, .Nom = 4, .Prenom = 35, .AbreviationNom = 52, .Infos = 58, .EMail = 99, .NombreDOccurences = 160,
    .IdentCivilite = 164, .IdentDiscipline = 168, .NumeroIndividu = 172, .TravailEnDemiJournee = 183,
    .QuotiteAnnuelle = 184, .QuotiteService = 192, .QuotiteServiceRendu = -1, .MaxHeuresParJour = 200,
    .MaxHeuresMatin = 204, .MaxHeuresApresMidi = 208, .MaxHeuresServices = 216, .MaxMatinsTravailles = 224,
    .MaxApresMidisTravailles = 228, .JoursLibresGarantis = 232, .DemiJoursLibresGarantis = 236, .IdentStatut = 240,
    .RemplacantPotentiel = 244, .NombreHeuresP1 = 248, .DateNaissance = 256, .LieuNaissance = 264, .Diplome = 295,
    .IdentEtablissementVS = 356, .Commentaire = 368, .NumeroInsee = 624, .DateEntreeEchelon = 640,
    .NoteInspection = 648, .NomInspecteur = 656, .IdentMatierePref = 720, .AccepteSMS = 724,
    .JoursEcourtesAuPlusTotGarantis = 728, .NombreHeuresEcourteesAuPlusTot = 732,
    .JoursEcourtesAuPlusTardGarantis = 736, .NombreHeuresEcourteesAuPlusTard = 740, .JoursConcernesDemiPension = 744};
constexpr TypeOffsetsKVOAncien cOffsetsKVOAvant1401 = [] {
  TypeOffsetsKVOAncien o = cOffsetsKVOAvant1500;
  o.JoursConcernesDemiPension = -1;
  return o;
}();
constexpr TypeOffsetsKVOAncien cOffsetsKVOAvant1305 = [] {
  TypeOffsetsKVOAncien o = cOffsetsKVOAvant1401;
  o.NomInspecteur = -1;
  o.IdentMatierePref = 656;
  o.AccepteSMS = 660;
  o.JoursEcourtesAuPlusTotGarantis = 664;
  o.NombreHeuresEcourteesAuPlusTot = 668;
  o.JoursEcourtesAuPlusTardGarantis = 672;
  o.NombreHeuresEcourteesAuPlusTard = 676;
  return o;
}();
constexpr TypeOffsetsKVOAncien cOffsetsKVOAvant1600 = {
    .Large = true, .Nom = 4, .Prenom = 66, .AbreviationNom = 100, .Infos = 112, .EMail = 194,
    .NombreDOccurences = 316, .IdentCivilite = 320, .IdentDiscipline = 324, .NumeroIndividu = 328,
    .TravailEnDemiJournee = 350, .QuotiteAnnuelle = 351, .QuotiteService = 359, .QuotiteServiceRendu = 367,
    .MaxHeuresParJour = 375, .MaxHeuresMatin = 379, .MaxHeuresApresMidi = 383, .MaxHeuresServices = 387,
    .MaxMatinsTravailles = 395, .MaxApresMidisTravailles = 399, .JoursLibresGarantis = 403,
    .DemiJoursLibresGarantis = 407, .IdentStatut = 411, .RemplacantPotentiel = 415, .NombreHeuresP1 = 416,
    .DateNaissance = 420, .LieuNaissance = 428, .Diplome = 490, .IdentEtablissementVS = 612, .Commentaire = 624,
    .NumeroInsee = 1136, .DateEntreeEchelon = 1164, .NoteInspection = 1172, .NomInspecteur = 1180,
    .IdentMatierePref = 1302, .AccepteSMS = 1306, .JoursEcourtesAuPlusTotGarantis = 1307,
    .NombreHeuresEcourteesAuPlusTot = 1311, .JoursEcourtesAuPlusTardGarantis = 1315,
    .NombreHeuresEcourteesAuPlusTard = 1319, .JoursConcernesDemiPension = 1323};
// The two ends of the 8-bit layouts stand where the next field begins.
static_assert(cOffsetsKVOAvant1500.JoursConcernesDemiPension + 8 == TypeNetProfesseurKVOAvant1500::Taille);
static_assert(cOffsetsKVOAvant1401.NombreHeuresEcourteesAuPlusTard + 4 == TypeNetProfesseurKVOAvant1401::Taille);
static_assert(cOffsetsKVOAvant1305.NombreHeuresEcourteesAuPlusTard + 4 == TypeNetProfesseurKVOAvant1305::Taille);
static_assert(cOffsetsKVOAvant1600.JoursConcernesDemiPension + 1 == TypeNetProfesseurKVOAvant1600::Taille);

IPtr<IErreur> DecoderKVOAncien(const QByteArray& ANet, int32_t ATaille, const TypeOffsetsKVOAncien& O,
                               TypeProfesseurKVOAncien& A) {
  TLecteurArticleNet l(ANet, ATaille, cNomNetProfesseur);
  // Wide strings of the 1324-byte layout, counted 8-bit strings of the others.
  auto texte = [&](int32_t AOffset, int ACapacite, const char* AChamp) {
    return O.Large ? l.TexteLarge(AOffset, ACapacite, AChamp) : l.TexteAnsi(AOffset, ACapacite, AChamp);
  };
  A.Ident = l.Cardinal(0);
  A.Nom = texte(O.Nom, 30, "Nom");
  A.Prenom = texte(O.Prenom, 16, "Prenom");
  A.AbreviationNom = texte(O.AbreviationNom, 5, "AbreviationNom");
  A.Infos = texte(O.Infos, 40, "Infos");
  A.EMail = texte(O.EMail, 60, "EMail");
  A.NombreDOccurences = l.Cardinal(O.NombreDOccurences);
  A.IdentCivilite = l.Cardinal(O.IdentCivilite);
  A.IdentDiscipline = l.Cardinal(O.IdentDiscipline);
  A.NumeroIndividu = texte(O.NumeroIndividu, 10, "NumeroIndividu");
  A.TravailEnDemiJournee = l.Booleen(O.TravailEnDemiJournee);
  A.QuotiteAnnuelle = l.Reel(O.QuotiteAnnuelle);
  A.QuotiteService = l.Reel(O.QuotiteService);
  A.AvecQuotiteServiceRendu = O.QuotiteServiceRendu >= 0;
  if (A.AvecQuotiteServiceRendu) A.QuotiteServiceRendu = l.Reel(O.QuotiteServiceRendu);
  A.MaxHeuresParJour = l.Cardinal(O.MaxHeuresParJour);
  A.MaxHeuresMatin = l.Cardinal(O.MaxHeuresMatin);
  A.MaxHeuresApresMidi = l.Cardinal(O.MaxHeuresApresMidi);
  A.MaxHeuresServices = l.Reel(O.MaxHeuresServices);
  A.MaxMatinsTravailles = l.Cardinal(O.MaxMatinsTravailles);
  A.MaxApresMidisTravailles = l.Cardinal(O.MaxApresMidisTravailles);
  A.JoursLibresGarantis = l.Cardinal(O.JoursLibresGarantis);
  A.DemiJoursLibresGarantis = l.Cardinal(O.DemiJoursLibresGarantis);
  A.IdentStatut = l.Cardinal(O.IdentStatut);
  A.RemplacantPotentiel = l.Booleen(O.RemplacantPotentiel);
  A.NombreHeuresP1 = l.Cardinal(O.NombreHeuresP1);
  A.DateNaissance = l.DateHeure(O.DateNaissance);
  A.LieuNaissance = texte(O.LieuNaissance, 30, "LieuNaissance");
  A.Diplome = texte(O.Diplome, 60, "Diplome");
  A.IdentEtablissementVS = l.Cardinal(O.IdentEtablissementVS);
  A.Commentaire = texte(O.Commentaire, 255, "Commentaire");
  A.NumeroInsee = texte(O.NumeroInsee, 13, "NumeroInsee");
  A.DateEntreeEchelon = l.DateHeure(O.DateEntreeEchelon);
  A.NoteInspection = l.Reel(O.NoteInspection);
  A.AvecInspecteur = O.NomInspecteur >= 0;
  if (A.AvecInspecteur) A.NomInspecteur = texte(O.NomInspecteur, 60, "NomInspecteur");
  A.IdentMatierePref = l.Cardinal(O.IdentMatierePref);
  A.AccepteSMS = l.Booleen(O.AccepteSMS);
  A.JoursEcourtesAuPlusTotGarantis = l.Cardinal(O.JoursEcourtesAuPlusTotGarantis);
  A.NombreHeuresEcourteesAuPlusTot = l.Cardinal(O.NombreHeuresEcourteesAuPlusTot);
  A.JoursEcourtesAuPlusTardGarantis = l.Cardinal(O.JoursEcourtesAuPlusTardGarantis);
  A.NombreHeuresEcourteesAuPlusTard = l.Cardinal(O.NombreHeuresEcourteesAuPlusTard);
  IPtr<IErreur> erreur = l.Erreur();
  A.AvecJoursConcernesDemiPension = O.JoursConcernesDemiPension >= 0;
  if (A.AvecJoursConcernesDemiPension)
    A.JoursConcernesDemiPension.Octets[0] =
        CodecNetTav::LireEnsemble8(l.Octet(O.JoursConcernesDemiPension), 0x7F, erreur, "JoursConcernesDemiPension");
  return erreur;
}

}  // namespace

IPtr<IErreur> TypeNetProfesseurKVOAvant1305::Decoder(const QByteArray& ANet, TypeProfesseurKVOAncien& AAncien) {
  return DecoderKVOAncien(ANet, Taille, cOffsetsKVOAvant1305, AAncien);
}
IPtr<IErreur> TypeNetProfesseurKVOAvant1401::Decoder(const QByteArray& ANet, TypeProfesseurKVOAncien& AAncien) {
  return DecoderKVOAncien(ANet, Taille, cOffsetsKVOAvant1401, AAncien);
}
IPtr<IErreur> TypeNetProfesseurKVOAvant1500::Decoder(const QByteArray& ANet, TypeProfesseurKVOAncien& AAncien) {
  return DecoderKVOAncien(ANet, Taille, cOffsetsKVOAvant1500, AAncien);
}
IPtr<IErreur> TypeNetProfesseurKVOAvant1600::Decoder(const QByteArray& ANet, TypeProfesseurKVOAncien& AAncien) {
  return DecoderKVOAncien(ANet, Taille, cOffsetsKVOAvant1600, AAncien);
}

void GererArticlesInitiauxAvantProfesseurs(TNetXiTav* ANetXi, const QString& ANomNetXi) {
  TNetBase* base = ANetXi->NetBase();
  if (auto* table = base ? dynamic_cast<TCustomNetTable*>(base->GetNetDonnee(ANomNetXi)) : nullptr)
    table->GererArticlesInitiaux(false);
}

namespace {

// A side article of an old teacher that could not be made: the teacher is
// kept without it and the journal says which step failed for whom. The
// failure's own text is left out: it may quote a login.
void JournaliserEchecArticleLie(const TypeProfesseur& AProfesseur, const char* AEtape, const std::exception& AErreur) {
  QString classe = QStringLiteral("exception");
  if (const auto* e = dynamic_cast<const Exception*>(&AErreur)) classe = e->ClassName();
  if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
    j->EcrireEvenement(QStringLiteral("Base"), TraduireCle(QStringLiteral("Anomalie")), 1,
                       Format(QStringLiteral("Professeur %s %s (ident %d) : %s non créé (%s)"),
                              {AProfesseur.Nom.EnChaine(), AProfesseur.Prenom.EnChaine(), AProfesseur.Ident,
                               QString::fromUtf8(AEtape), classe}),
                       QStringLiteral("Conversion d'un professeur d'un ancien fichier"));
}

// One step of the side articles; a failure is journalised and the next step runs.
template <class F>
void EtapeArticleLie(const TypeProfesseur& AProfesseur, const char* AEtape, F&& AEtapeAFaire) {
  try {
    AEtapeAFaire();
  } catch (const std::exception& e) {
    JournaliserEchecArticleLie(AProfesseur, AEtape, e);
  } catch (...) {
    JournaliserEchecArticleLie(AProfesseur, AEtape, std::exception());
  }
}

// A service's failed result counts as its exception.
void VerifierResultat(const IPtr<IResultat>& AResultat) {
  if (AResultat && AResultat->GetEstUneErreur()) throw Exception(AResultat->GetStrMessage());
}

// A new teacher's credential of that kind, created through the service:
// the initial login of the name and first name, the initial password of
// the kind (random for the program's own login).
uint32_t CreerAuthentifiantInitial(TBaseXiTav* ABase, TypeGenreAuthentifiant AGenre, const QString& ANom,
                                   const QString& APrenom) {
  TypeAuthentifiant a = ABase->FAuthentifiant->NouvelArticle();
  a.GenreAuthentifiant = AGenre;
  a.GenreConnexion = TypeGenreConnexion::GConnex_PersonnelProfs;
  a.Login = ABase->FRequetesAuthentifiant->LoginInitialDeGenreProfesseur(ANom, APrenom, AGenre, 0);
  a.MotDePasse = TRequetesAuthentifiant::MotdePasseInitialDeGenre(AGenre);
  uint32_t numero = 0;
  VerifierResultat(ProxyServiceAuthentifiant(ABase->ListeProxies())->Creer(a, numero));
  return numero;
}

TConvertisseurInspecteurPedagogique* ConvertisseurInspecteur(TNetBase* ANetBase) {
  TDictionnaireConvertisseurs* d = ANetBase ? ANetBase->Convertisseurs() : nullptr;
  TObject* o = d ? d->Get(QString::fromLatin1(cConvertisseurInspecteurKVOAvantTavrin)) : nullptr;
  return o && o->Is<TConvertisseurInspecteurPedagogique>() ? static_cast<TConvertisseurInspecteurPedagogique*>(o)
                                                           : nullptr;
}

// The civility, unless blank.
uint32_t NumeroCiviliteNonVide(TBaseXiTav* B, uint32_t AIdent, IPtr<IErreur>& AErreur, uint32_t ADefaut) {
  const uint32_t n = IdentEnNumeroAvecErreur(B->FCivilite, AIdent, false, 0, false, AErreur, B->FProfesseur);
  return n && B->FCivilite->LaCiviliteNeCorrespondPasALaCiviliteVide(n) ? n : ADefaut;
}

}  // namespace

void ConvertirProfesseurKVOAncien(TNetXiTav* ANetXi, const TypeProfesseurKVOAncien& A, TypeProfesseur& P,
                                  IPtr<IErreur>& AErreur) {
  TBaseXiTav* b = ANetXi->BaseXiTav();
  P.Ident = A.Ident;
  P.Nom = A.Nom;
  P.Prenom = A.Prenom;
  P.AbreviationNom = A.AbreviationNom;
  P.Infos = A.Infos;
  P.NumeroIndividu = A.NumeroIndividu;
  P.LieuNaissance = A.LieuNaissance;
  P.Diplome = A.Diplome;
  P.Commentaire = A.Commentaire;
  P.NumeroInsee = A.NumeroInsee;
  P.NombreDoccurences = A.NombreDOccurences;
  P.QuotiteAnnuelle = A.QuotiteAnnuelle;
  P.QuotiteService = A.QuotiteService;
  if (A.AvecQuotiteServiceRendu) P.QuotiteServiceRendu = A.QuotiteServiceRendu;
  P.MaxHeuresServices = A.MaxHeuresServices;
  P.RemplacantPotentiel = A.RemplacantPotentiel;
  P.NombreHeuresP1 = A.NombreHeuresP1;
  P.DateNaissance = A.DateNaissance;
  P.DateEntreeEchelon = A.DateEntreeEchelon;
  P.NoteInspection = A.NoteInspection;
  if (!b) return;
  TXiProfesseur* professeurs = b->FProfesseur;
  P.NumeroCivilite = NumeroCiviliteNonVide(b, A.IdentCivilite, AErreur, P.NumeroCivilite);
  // The old files' empty discipline (a blank name) means no discipline.
  const uint32_t discipline =
      IdentEnNumeroAvecErreur(b->FDiscipline, A.IdentDiscipline, true, 0, false, AErreur, professeurs);
  if (discipline != b->FDiscipline->NumeroAncienArticleVideKVO()) P.NumeroDiscipline = discipline;
  P.NumeroStatut = IdentEnNumeroAvecErreur(b->FStatut, A.IdentStatut, true, 0, false, AErreur, professeurs);
  const uint32_t etablissement = TranslaterDansLaBase(
      ANetXi->NetBase(), QString::fromLatin1(cTranslateurEtablissementVSAvantTavrin), A.IdentEtablissementVS);
  P.NumeroEtablissementVS =
      IdentEnNumeroAvecErreur(b->FEtablissement, etablissement, false, 0, false, AErreur, professeurs);
  P.NumeroMatierePref = IdentEnNumeroAvecErreur(b->FMatiere, A.IdentMatierePref, true, NumeroMatiereVide(b), true,
                                                AErreur, professeurs);
  P.NumeroAutorisation = b->FAutorisationProfesseur->NumeroProfil1();

  EtapeArticleLie(P, "contraintes", [&] {
    TypeContraintesProfesseur c = b->FContraintesProfesseur->NouvelArticle();
    c.TravailEnDemiJournee = A.TravailEnDemiJournee;
    c.MaxHeuresParJour = A.MaxHeuresParJour;
    c.MaxHeuresMatin = A.MaxHeuresMatin;
    c.MaxHeuresApresMidi = A.MaxHeuresApresMidi;
    c.MaxMatinsTravailles = A.MaxMatinsTravailles;
    c.MaxApresMidisTravailles = A.MaxApresMidisTravailles;
    c.JoursLibresGarantis = A.JoursLibresGarantis;
    c.DemiJoursLibresGarantis = A.DemiJoursLibresGarantis;
    c.JoursEcourtesAuPlusTotGarantis = A.JoursEcourtesAuPlusTotGarantis;
    c.NombreHeuresEcourteesAuPlusTot = A.NombreHeuresEcourteesAuPlusTot;
    c.JoursEcourtesAuPlusTardGarantis = A.JoursEcourtesAuPlusTardGarantis;
    c.NombreHeuresEcourteesAuPlusTard = A.NombreHeuresEcourteesAuPlusTard;
    if (A.AvecJoursConcernesDemiPension) c.JoursConcernesDemiPension = A.JoursConcernesDemiPension;
    const uint32_t n = b->FContraintesProfesseur->CreerCS(c);
    if (!n) throw Exception(QStringLiteral("création refusée"));
    P.NumeroContraintes = n;
  });
  if (!A.EMail.isEmpty() || A.AccepteSMS)
    EtapeArticleLie(P, "coordonnées", [&] {
      TypeCoordonnees c = b->FCoordonnees->NouvelArticle();
      c.SMSAutorise = A.AccepteSMS;
      c.EMail = A.EMail;
      c.EMailAutorise = !A.EMail.isEmpty();
      const uint32_t n = b->FCoordonnees->CreerCS(c);
      if (!n) throw Exception(QStringLiteral("création refusée"));
      P.NumeroCoordonnees = n;
    });
  const QString nom = P.Nom.EnChaine(), prenom = P.Prenom.EnChaine();
  EtapeArticleLie(P, "authentifiant", [&] {
    P.NumeroAuthentifiant = CreerAuthentifiantInitial(b, TypeGenreAuthentifiant::GAut_Tavrin, nom, prenom);
  });
  EtapeArticleLie(P, "authentifiant ENT", [&] {
    P.NumeroAuthentifiantENT = CreerAuthentifiantInitial(b, TypeGenreAuthentifiant::GAut_ENT, nom, prenom);
  });
  EtapeArticleLie(P, "authentifiant Ostrel", [&] {
    P.NumeroAuthentifiantOstrel = CreerAuthentifiantInitial(b, TypeGenreAuthentifiant::GAut_Ostrel, nom, prenom);
  });
  if (A.AvecInspecteur)
    if (TConvertisseurInspecteurPedagogique* c = ConvertisseurInspecteur(ANetXi->NetBase()))
      EtapeArticleLie(P, "inspecteur", [&] { P.NumeroInspecteur = c->NumeroInspecteurDeNom(A.NomInspecteur); });
}

// --- the older layouts of the grade book

IPtr<IErreur> TypeNetProfesseurQRNAvant11_0_0::Decoder(const QByteArray& ANet, TypeProfesseurQRNAncien& A) {
  TLecteurArticleNet l(ANet, Taille, cNomNetProfesseur);
  const auto* octets = reinterpret_cast<const uint8_t*>(ANet.constData());
  A.Ident = l.Cardinal(0);
  A.IdentAutorisation = l.Cardinal(4);
  A.Nom = l.TexteAnsi(8, 30, "Nom");
  A.Prenom = l.TexteAnsi(39, 16, "Prenom");
  A.IdentCivilite = l.Cardinal(56);
  A.NumeroGeneration = l.Cardinal(60);
  // The old scrambled form (its empty-password sentinel included), stored upper-cased.
  EncoderMotDePasseCrypteDepuisAncienTampon(A.MotDePasse, std::span<const uint8_t>(octets + 64, 16), false);
  A.MasquerMDP = l.Booleen(80);
  A.Historique = l.Booleen(81);
  A.IdentInfosProfesseur = l.Cardinal(84);
  A.IdentDiscipline = l.Cardinal(88);
  A.AutorisationAvecDefaut = false;
  return l.Erreur();
}

IPtr<IErreur> TypeNetProfesseurQRNAvant12_0_0::Decoder(const QByteArray& ANet, TypeProfesseurQRNAncien& A) {
  TLecteurArticleNet l(ANet, Taille, cNomNetProfesseur);
  const auto* octets = reinterpret_cast<const uint8_t*>(ANet.constData());
  A.Ident = l.Cardinal(0);
  A.IdentAutorisation = l.Cardinal(4);
  A.Nom = l.TexteLarge(8, 30, "Nom");
  A.Prenom = l.TexteLarge(70, 16, "Prenom");
  A.IdentCivilite = l.Cardinal(104);
  A.NumeroGeneration = l.Cardinal(108);
  std::memcpy(A.MotDePasse.data(), octets + 112, A.MotDePasse.size());
  A.MasquerMDP = l.Booleen(140);
  A.Historique = l.Booleen(141);
  A.IdentInfosProfesseur = l.Cardinal(142);
  A.IdentDiscipline = l.Cardinal(146);
  A.AutorisationAvecDefaut = true;
  return l.Erreur();
}

namespace {

const QString cPbConversionBase = QStringLiteral("Pb conversion base");

void AjouterPbConversion(IPtr<IErreur>& AErreur, const char* AMessage) {
  AjouterSousErreur(TErreur::Creer(QString::fromUtf8(AMessage)).get(), AErreur, cPbConversionBase);
}

// A credential whose login starts with "1RAZ" gets the initial login of its
// kind again (failures of the service swallowed).
void ReinitialiserLoginMarque(TBaseXiTav* B, uint32_t ANumero, const QString& ANom, const QString& APrenom) {
  const TypeAuthentifiant* existant = ANumero ? B->FAuthentifiant->Contenu(ANumero) : nullptr;
  if (!existant) return;
  QString login = DecoderLoginCrypte(existant->Login);
  const bool marque = login.startsWith(QStringLiteral("1RAZ"));
  EffacerTexte(login);
  if (!marque) return;
  TypeAuthentifiant a = *existant;
  a.Login = B->FRequetesAuthentifiant->LoginInitialDeGenreProfesseur(ANom, APrenom, a.GenreAuthentifiant, 0);
  a.GenreModifMDP = TypeModificationMotDePasse::TMMDP_Initialisation;
  try {
    ProxyServiceAuthentifiant(B->ListeProxies())->Modifier(ANumero, a, true);
  } catch (...) {
    // The old login stays.
  }
}

void RecupererInfosProfesseurQrn(TBaseXiTav* B, const TypeProfesseurQRNAncien& A, TypeProfesseur& P,
                                 IPtr<IErreur>& AErreur) {
  auto* infos = static_cast<TXiInfosProfesseurQrnAvantTavrin*>(
      B->TableDeClasse(TXiInfosProfesseurQrnAvantTavrin::StaticClass()));
  if (!infos) return;
  IPtr<IErreur> erreur;
  const uint32_t n =
      IdentEnNumeroAvecErreur(infos, A.IdentInfosProfesseur, true, 0, false, erreur, B->FProfesseur);
  const TypeInfosProfesseurQrnAvantTavrin* i = erreur || !n ? nullptr : infos->Contenu(n);
  if (!i) {
    AjouterSousErreur(erreur.get(), AErreur, cPbConversionBase);
    AjouterPbConversion(AErreur, "Récupération des données infos Professeur non faites");
    return;
  }
  const QString nom = P.Nom.EnChaine(), prenom = P.Prenom.EnChaine();
  for (uint32_t a : {i->NumeroAuthentifiant, i->NumeroAuthentifiantENT, i->NumeroAuthentifiantCAS})
    ReinitialiserLoginMarque(B, a, nom, prenom);
  P.NumeroAuthentifiant = i->NumeroAuthentifiant;
  P.NumeroAuthentifiantENT = i->NumeroAuthentifiantENT;
  P.NumeroAuthentifiantCAS = i->NumeroAuthentifiantCAS;
  P.NumeroCoordonnees = i->NumeroCoordonnees;
  P.NUMEN = i->NUMEN;
  P.ParametresInternet = i->ParametresInternet;
  P.DestinataireInfosGenerales = i->DestinataireInfosGenerales;
  P.DestinataireInfosParent = i->DestinataireInfosParents;
  P.ConsultationCDTAutorisee = i->ConsultationCDTAutorisee;
  P.CodeProfesseur = i->CodeProfesseur;
  P.DateDerniereTentativeAuthentification = i->DateDerniereTentativeAuthentification;
  P.TentativeConnexionCompteAvecEchec = i->TentativeConnexionCompteAvecEchec;
}

TConvertisseurRessourceHistorique* ConvertisseurHistorique(TNetBase* ANetBase) {
  TDictionnaireConvertisseurs* d = ANetBase ? ANetBase->Convertisseurs() : nullptr;
  TObject* o = d ? d->Get(QString::fromLatin1(cConvertisseurSeparationProfesseurHistoriqueQRN)) : nullptr;
  return o && o->Is<TConvertisseurRessourceHistorique>() ? static_cast<TConvertisseurRessourceHistorique*>(o)
                                                         : nullptr;
}

}  // namespace

void ConvertirProfesseurQRNAncien(TNetXiTav* ANetXi, const TypeProfesseurQRNAncien& A, TypeProfesseur& P,
                                  IPtr<IErreur>& AErreur) {
  TBaseXiTav* b = ANetXi->BaseXiTav();
  P.Ident = A.Ident;
  if (!b) return;
  TXiProfesseur* professeurs = b->FProfesseur;
  P.NumeroAutorisation = IdentEnNumeroAvecErreur(
      b->FAutorisationProfesseur, A.IdentAutorisation, !A.AutorisationAvecDefaut || !A.Historique,
      A.AutorisationAvecDefaut ? b->FAutorisationProfesseur->NumeroProfil1() : 0, A.AutorisationAvecDefaut, AErreur,
      professeurs);
  P.Nom = A.Nom;
  P.Prenom = A.Prenom;
  P.NumeroCivilite = NumeroCiviliteNonVide(b, A.IdentCivilite, AErreur, P.NumeroCivilite);
  P.NumeroGeneration = A.NumeroGeneration;
  P.NumeroDiscipline = IdentEnNumeroAvecErreur(b->FDiscipline, A.IdentDiscipline, false, 0, false, AErreur, professeurs);

  // A teacher kept only for history becomes one of the history table; the
  // tables read later find the new ident through the converter.
  uint32_t nouvelIdent = A.Ident;
  if (A.Historique) {
    AErreur = IPtr<IErreur>(Create<TErreurAbandonLectureArticle>());
    IPtr<IServiceProfesseurHistorique> service;
    ProxyServiceProfesseurHistorique(b->ListeProxies(), service);
    uint32_t numero = 0;
    VerifierResultat(service->Creer(P.Nom.EnChaine(), P.Prenom.EnChaine(), P.NumeroCivilite, numero));
    nouvelIdent = b->FProfesseurHistorique->Get(numero).Ident;
  }
  if (TConvertisseurRessourceHistorique* c = ConvertisseurHistorique(ANetXi->NetBase()))
    c->AjouterTranslation(A.Ident, nouvelIdent, A.Historique);
  if (AErreur || A.Historique) return;

  RecupererInfosProfesseurQrn(b, A, P, AErreur);
  if (AErreur) return;
  try {
    TypeAuthentifiant a = b->FAuthentifiant->NouvelArticle();
    a.GenreAuthentifiant = TypeGenreAuthentifiant::GAut_Ostrel;
    a.GenreConnexion = TypeGenreConnexion::GConnex_PersonnelProfs;
    a.Login = b->FRequetesAuthentifiant->LoginInitialDeGenreProfesseur(P.Nom.EnChaine(), P.Prenom.EnChaine(),
                                                                        TypeGenreAuthentifiant::GAut_Ostrel, 0);
    a.MotDePasse = A.MotDePasse;
    a.MasquerMDP = A.MasquerMDP;
    uint32_t numero = 0;
    VerifierResultat(ProxyServiceAuthentifiant(b->ListeProxies())->Creer(a, numero));
    P.NumeroAuthentifiantOstrel = numero;
  } catch (...) {
    P.NumeroAuthentifiantOstrel = 0;
    AjouterPbConversion(AErreur, "Créetion de AuthentifiantOstrel imposssible");
  }
  if (AErreur) return;
  try {
    const uint32_t n = b->FContraintesProfesseur->CreerCS(b->FContraintesProfesseur->NouvelArticle());
    if (!n) throw Exception(QStringLiteral("création refusée"));
    P.NumeroContraintes = n;
  } catch (...) {
    AjouterPbConversion(AErreur, "Erreur de création de la contrainte professeur");
  }
}

// --- converters

void TConvertisseurInspecteurPedagogique::SeparerNomEtPrenom(const QString& ANomInspecteur, QString& ANom,
                                                             QString& APrenom) {
  const QString texte = Trim(ANomInspecteur);
  const qsizetype blanc = texte.indexOf(QLatin1Char(' '));
  if (blanc < 0) {
    ANom = texte;
    APrenom.clear();
  } else {
    ANom = Trim(texte.left(blanc + 1));
    APrenom = Trim(texte.mid(blanc));
  }
}

uint32_t TConvertisseurInspecteurPedagogique::NumeroInspecteurDeNom(const QString& ANomInspecteur) {
  QString nom, prenom;
  SeparerNomEtPrenom(ANomInspecteur, nom, prenom);
  if (nom.isEmpty() || !FBaseXiTav || !FBaseXiTav->FInspecteurPedagogique) return 0;
  uint32_t numero = FBaseXiTav->FInspecteurPedagogique->TrouverNumeroDeNomEtPrenom(nom, prenom, true);
  if (!numero) {
    IPtr<IServiceInspecteurPedagogique> service;
    ProxyServiceInspecteurPedagogique(FBaseXiTav->ListeProxies(), service);
    VerifierResultat(service->Creer(nom, prenom, numero));
  }
  return numero;
}

void TConvertisseurInspecteurPedagogique::ConvertirDepuisNom(const QString& ANomInspecteur,
                                                             uint32_t& ANumeroInspecteur) {
  ANumeroInspecteur = 0;
  try {
    ANumeroInspecteur = NumeroInspecteurDeNom(ANomInspecteur);
  } catch (...) {
    ANumeroInspecteur = 0;
  }
}

void TConvertisseurRessourceHistorique::AjouterTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur,
                                                           bool AHistorique) {
  TTranslateurCardinal::AjouterTranslation(AAncienneValeur, ANouvelleValeur);
  FDictionnaireHistorique.insert(AAncienneValeur, AHistorique);
}

void TConvertisseurRessourceHistorique::ModifierTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur,
                                                            bool AHistorique) {
  AffecterTranslation(AAncienneValeur, ANouvelleValeur);
  FDictionnaireHistorique.insert(AAncienneValeur, AHistorique);
}

TypeRessourceHistorique TConvertisseurRessourceHistorique::TranslaterRessource(uint32_t AAncienneValeur) {
  TypeRessourceHistorique r;
  r.IdentRessource = Translater(AAncienneValeur);
  r.Historique = r.IdentRessource != 0 && FDictionnaireHistorique.value(AAncienneValeur, false);
  return r;
}

// --- instantiator and built-in teachers

namespace {
const TypeLecteurNetXi cLecteursProfesseur[] = {
    {TypeProduitVarnholt::PVH_KVO, {13, 0, 5}, &CreerNetXi<TNetProfesseurKVOAvant1305>},
    {TypeProduitVarnholt::PVH_KVO, {14}, &CreerNetXi<TNetProfesseurKVOAvant1401>},
    {TypeProduitVarnholt::PVH_KVO, {14, 0, 99, 0}, &CreerNetXi<TNetProfesseurKVOAvant1500>},
    {TypeProduitVarnholt::PVH_KVO, {15, 0, 99, 0}, &CreerNetXi<TNetProfesseurKVOAvant1600>},
    {TypeProduitVarnholt::PVH_QUIRANE, {11, 0, 0}, &CreerNetXi<TNetProfesseurQRNAvant11_0_0>},
    {TypeProduitVarnholt::PVH_QUIRANE, {12, 0, 0}, &CreerNetXi<TNetProfesseurQRNAvant12_0_0>},
};
}  // namespace

std::span<const TypeLecteurNetXi> TInstanciateurProfesseur::Lecteurs() { return cLecteursProfesseur; }

TNetXi* TInstanciateurProfesseur::Instancier(TNetBase* ANetBase) {
  TNetXi* net = EnregistrerNetXiTav(ANetBase, ChoisirLecteur(cLecteursProfesseur, &CreerNetXi<TNetProfesseur>, ANetBase),
                                    &TXiProfesseur::StaticClass(), QString::fromLatin1(cNomNetProfesseur),
                                    QStringLiteral(".PRO"));
  if (!net) return net;
  auto* baseXi = dynamic_cast<TBaseXiTav*>(ANetBase->BaseXi());
  if (TDictionnaireConvertisseurs* d = ANetBase->Convertisseurs()) {
    if (ANetBase->ProduitLu() == TypeProduitVarnholt::PVH_QUIRANE &&
        TypeBorneVersion{12, 0, 0}.PlusAncienne(ANetBase->Version()))
      d->AjouterTranslateur(QString::fromLatin1(cConvertisseurSeparationProfesseurHistoriqueQRN),
                            Create<TConvertisseurRessourceHistorique>());
    // Grade-book files before 12 store the teachers before their subjects.
    EnregistrerConvertisseurMatierePasEncoreLue(ANetBase);
    const QString inspecteur = QString::fromLatin1(cConvertisseurInspecteurKVOAvantTavrin);
    if (!d->Get(inspecteur)) d->AjouterTranslateur(inspecteur, Create<TConvertisseurInspecteurPedagogique>(baseXi));
  }
  if (baseXi)
    net->SetGestionnaireArticlesInitiaux(
        IPtr<IGestionnaireArticlesInitiaux>(Create<TGestionnaireArticlesInitiauxProfesseur>(baseXi)));
  return net;
}

uint32_t TGestionnaireArticlesInitiauxProfesseur::CreerProfesseurInitial(bool AChercherSeulement, const QString& ANom,
                                                                         const QString& APrenom,
                                                                         uint32_t ANombreDoccurences) {
  TXiProfesseur* table = BaseXiTav()->FProfesseur;
  if (!table) return 0;
  const uint32_t trouve = table->NumeroArticleDeNomEtPrenom(Type_ChaineCourte30(ANom), Type_ChaineCourte16(APrenom));
  if (trouve || AChercherSeulement) return trouve;
  try {
    TypeProfesseur p = table->NouvelArticle();
    p.Nom = ANom;
    p.Prenom = APrenom;
    p.NombreDoccurences = ANombreDoccurences;
    IPtr<IServiceProfesseur> service;
    ProxyServiceProfesseur(BaseXiTav()->ListeProxies(), service);
    uint32_t numero = 0;
    service->CreerAvecInfosCompletAvecAuthEtContraintesDef(
        p.Nom.EnChaine(), p.Prenom.EnChaine(), p.AbreviationNom.EnChaine(), p.Infos.EnChaine(), p.NombreDoccurences,
        p.NumeroCivilite, p.NumeroDiscipline, p.NumeroIndividu.EnChaine(), p.NumeroStatut, p.QuotiteAnnuelle,
        p.QuotiteService, p.QuotiteServiceRendu, p.MaxHeuresServices, p.OccupationPonderee, p.AHE, p.Decharge,
        p.DureeRestante, p.EstExtrait, p.RemplacantPotentiel, p.NombreHeuresP1, p.DemiJourneesAbsence, p.DateNaissance,
        p.LieuNaissance.EnChaine(), p.Diplome.EnChaine(), p.NumeroEtablissementVS, p.Commentaire.EnChaine(),
        p.NumeroInsee.EnChaine(), p.DateEntreeEchelon, p.NoteInspection, p.NumeroInspecteur, p.NumeroMatierePref,
        p.NumeroAutorisation, p.NumeroCoordonnees, p.NomJeuneFille.EnChaine(), p.NumeroGrade, p.EchelonGrade,
        p.NumeroModaliteAffectation, p.NumeroModaliteService, p.NumeroFonctionProf, p.NumeroNatureSupport,
        p.NumeroDisciplineRecrut, p.Support, p.DateGrade, p.DateAffectation, p.DateInspection, p.NumeroGeneration,
        p.NUMEN.EnChaine(), p.ParametresInternet.EnChaine(), p.ConsultationCDTAutorisee, p.CodeProfesseur.EnChaine(),
        p.DateDerniereTentativeAuthentification, p.TentativeConnexionCompteAvecEchec, p.DestinataireInfosGenerales,
        p.DestinataireInfosParent, numero);
    return numero;
  } catch (...) {
    // Without the service the built-in teacher is missing: 0.
    return 0;
  }
}

void TGestionnaireArticlesInitiauxProfesseur::GererArticleVide(bool AChercherSeulement) {
  if (TXiProfesseur* table = BaseXiTav()->FProfesseur)
    table->SetNumeroArticleVide(CreerProfesseurInitial(AChercherSeulement, QString(), QString(), 1));
}

void TGestionnaireArticlesInitiauxProfesseur::GererArticlesPreExistants(bool AChercherSeulement) {
  if (TXiProfesseur* table = BaseXiTav()->FProfesseur)
    table->SetNumeroProfesseurNonDesigne(
        CreerProfesseurInitial(AChercherSeulement, QString::fromUtf8(cNomProfesseurNonDesigne), QString(), 300));
}

}  // namespace kvo
