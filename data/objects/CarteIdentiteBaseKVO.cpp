#include "data/objects/CarteIdentiteBaseKVO.h"

#include "core/objects/FluxTexte.h"
#include "core/objects/FormateurXml.h"
#include "data/objects/BaseXiKVO.h"
#include "data/stored/NetParametresProprietes.h"

namespace kvo {

namespace {

// The articles of a table less its built-in ones; a table holding fewer
// counts none rather than wrapping round.
template <class TTable>
uint32_t Articles(const TTable* ATable, uint32_t AInternes = 0) {
  if (!ATable) return 0;
  const uint32_t n = ATable->NombreArticles();
  return n > AInternes ? n - AInternes : 0;
}

QString CalculerCarteIdentite(TBaseXiKVO* ABase, const QString& ANomBase) {
  Owned<TCarteIdentiteBaseKVO> carte(Create<TCarteIdentiteBaseKVO>());
  QString xml;
  carte->EcrireXML(ABase, TEncodage::UTF8(), xml, ANomBase);
  return xml;
}

}  // namespace

void InitialiserModule_CarteIdentiteBaseKVO() { DefinirCalculCarteIdentite(&CalculerCarteIdentite); }

void FinaliserModule_CarteIdentiteBaseKVO() { DefinirCalculCarteIdentite(nullptr); }

void TCarteIdentiteBaseKVO::EcrireXML(TBaseXiKVO* ABaseXiKVO, TEncodage AEncodageParDefaut, QString& AResultat,
                                      const QString& ANomBase) {
  // A stored block without its database object counts nothing.
  if (TBaseXiKVO* b = ABaseXiKVO) {
    FNbMatieres = Articles(b->FMatiere, 1);
    FNbProfs = Articles(b->FProfesseur, 2);
    FNbClasses = Articles(b->FClasse, 1);
    FNbParties = Articles(b->FPartieDeClasse, 1);
    FNbGroupes = Articles(b->FGroupe, 1);
    FNbSalles = Articles(b->FSalle, 1);
    FNbSites = Articles(b->FSite);
    FNbEleves = Articles(b->FEleve);
    FNbResponsables = Articles(b->FResponsable);
    FNbPersonnels = Articles(b->FPersonnel);
    FNbCours = b->FCours ? b->FCours->NombreCoursDeStatut(TypeStatutCours::EnseignementNormal) : 0;
    FNbConseils = b->FCours ? b->FCours->NombreCoursDeStatut(TypeStatutCours::ConseilDeClasse) : 0;
    FNbRencontres = b->FRencontre ? b->FRencontre->NombreVoulues() : 0;
    FNbAbsences = Articles(b->FAbsenceRessource);
    FNbMefs = Articles(b->FMEF);
    FNbServPrev = Articles(b->FServicePrevisionnel);
  }
  FDateEcriture = Now();
  FNomBaseOriginal = ANomBase;

  Owned<TFluxMemoireTexte> flux(Create<TFluxMemoireTexte>());
  Owned<TFormateurXml> formateur(Create<TFormateurXml>(true, QString(), false, flux.get()));
  TFSElements::Instance()->SerialiserObjet(this, formateur.get());
  flux->LireContenu(AResultat, AEncodageParDefaut);
}

}  // namespace kvo
