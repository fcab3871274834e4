// The archive task's settings as the current base holds them: each task
// reads its own copy (single-user or server), re-reads it when that copy is
// announced changed, and sends a change through the base's settings service.
#include <gtest/gtest.h>

#include "domain/appbase/ArchivageBase.h"
#include "domain/facades/ServiceKVO_ParametresTachesAuto.h"
#include "tests/domain/facades/EssaiRoutines.h"

using namespace kvo;

KVO_FAUX_SERVICE(TFauxTachesAutoArchivage, IServiceParametresTachesAuto)

namespace kvotest {
namespace {

TypeArchivageAutomatique Reglage(const char* ARepertoire, uint32_t ANombreMax) {
  TypeArchivageAutomatique p;
  p.Activation = true;
  p.OptionsArchivage.Inclure(TypeOptionArchivage::oaQuotidien);
  p.HeureArchivage = 120;
  p.Repertoire = QString::fromLatin1(ARepertoire);
  p.NombreMax = ANombreMax;
  return p;
}

TEST_F(TEssaiFacade, ArchiveTaskSettingsComeFromTheirCopyInTheCurrentBase) {
  B->FParametresTachesAuto->FArchivageAutomatiqueMONOPOSTE = Reglage("/mono", 4);
  B->FParametresTachesAuto->FArchivageAutomatiqueSERVEUR = Reglage("/serveur", 6);
  Owned<TTacheArchivageKVO> mono(Create<TTacheArchivageKVO>(nullptr, false, false));
  Owned<TTacheArchivageKVO> serveur(Create<TTacheArchivageKVO>(nullptr, false, true));
  mono->LireParametres(false);
  serveur->LireParametres(false);
  EXPECT_EQ("/mono", mono->ParametresArchivage().Repertoire);
  EXPECT_EQ(4u, mono->ParametresArchivage().NombreMax);
  EXPECT_EQ("/serveur", serveur->ParametresArchivage().Repertoire);

  // only the announcement of its own copy makes a task read again
  B->FParametresTachesAuto->FArchivageAutomatiqueMONOPOSTE = Reglage("/mono2", 5);
  mono->OnChangeParametres(true);
  EXPECT_EQ("/mono", mono->ParametresArchivage().Repertoire);
  mono->OnChangeParametres(false);
  EXPECT_EQ("/mono2", mono->ParametresArchivage().Repertoire);

  // a change goes to the base through its service; the same settings send nothing
  TFauxTachesAutoArchivage* faux = EnregistrerFaux<TFauxTachesAutoArchivage>(Liste());
  mono->SetParametresArchivage(Reglage("/mono2", 5));
  EXPECT_TRUE(faux->FAppels.isEmpty());
  mono->SetParametresArchivage(Reglage("/ailleurs", 9));
  EXPECT_EQ(QStringList{"ModifierArchivage(False, True, [oaQuotidien], 120, \"/ailleurs\", 9)"}, faux->FAppels);
  EXPECT_EQ("/mono2", mono->ParametresArchivage().Repertoire);  // until the base announces it
}

}  // namespace
}  // namespace kvotest
