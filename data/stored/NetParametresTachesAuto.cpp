#include "data/stored/NetParametresTachesAuto.h"

#include "core/rtl/Encoding.h"
#include "core/rtl/LittleEndian.h"

namespace kvo {

namespace {

// The version bounds of the older layouts, compared on as many numbers as
// each is written with.
struct TVersionLue {
  const TypeVersion* Version;  // nil: the current layout
  bool Avant(std::initializer_list<uint32_t> ABorne) const {
    return Version && TypeVersion::PlusAncienneQueTableau(*Version, ABorne);
  }
};

QByteArray LireBrut(IFormatter* AFormatter, int32_t ATaille) {
  try {
    return AFormatter->GetStream()->ReadBytes(ATaille);
  } catch (const EStreamError&) {
    throw EExceptionLectureFichier();
  }
}

bool BooleenBrut(const QByteArray& AOctets, int APosition) { return AOctets[APosition] != 0; }

// A short string of 255: its length byte, then 255 Windows-1252 characters.
QString ChaineCourteBrute(const QByteArray& AOctets, int APosition) {
  const int longueur = uint8_t(AOctets[APosition]);
  return TEncodage::ANSI().Decoder(AOctets.mid(APosition + 1, longueur));
}

const uint8_t* Octets(const QByteArray& AOctets) { return reinterpret_cast<const uint8_t*>(AOctets.constData()); }

// Backups per day of the frequency codes of files before 14.
int32_t FrequenceDuCode(uint16_t ACode) {
  switch (ACode) {
    case 0: return 288;
    case 1: return 144;
    case 2: return 48;
    case 3: return 24;
    default: return 0;
  }
}

void EcrireExport(IFormatter* AFormatter, const TypeExportAutoQuirane& AValeur) {
  AFormatter->WriteBool(AValeur.Activer);
  AFormatter->WriteCardinal(TMethodesModificationsExportAutoWQ::EnsembleEnCardinal(AValeur.TypeModif));
  AFormatter->WriteBool(AValeur.ExportOnSave);
  AFormatter->WriteBool(AValeur.ExportPourTousEtabs);
  AFormatter->WriteCardinal(AValeur.HeureExport);
  AFormatter->WriteBool(AValeur.HeureFixe);
  AFormatter->WriteDouble(AValeur.PeriodeExport.EnReel());
}

bool MemeRepertoire(const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) == 0; }

}  // namespace

TNetParametresTachesAuto::TNetParametresTachesAuto(TNetBase* ANetBase, TParametresTachesAuto* AParametresTachesAuto)
    : TNetParametresBaseKVO(ANetBase, NomParametresTachesAuto(), AParametresTachesAuto),
      FParametresTachesAuto(AParametresTachesAuto) {}

void TNetParametresTachesAuto::Ecrire(IFormatter* AFormatter) {
  inherited::Ecrire(AFormatter);
  const TParametresTachesAuto* t = FParametresTachesAuto;
  for (bool cs : {false, true}) {
    EcrireExport(AFormatter, t->ExportQuirane(cs));
    EcrireCanary(AFormatter);
  }
  for (bool cs : {false, true}) {
    const TypeParametresSauvegarde& s = t->Sauvegarde(cs);
    AFormatter->WriteBool(s.SauvegardeActive);
    AFormatter->WriteInteger(s.FrequenceSauvegarde);
    AFormatter->WriteString(s.RepertoireSauvegarde);
    AFormatter->WriteInteger(s.CompteurDerniereSauvegarde);
    AFormatter->WriteDouble(s.DateDerniereSauvegarde.Value);
    EcrireCanary(AFormatter);
  }
  for (bool cs : {false, true}) {
    const TypeArchivageAutomatique& a = t->Archivage(cs);
    AFormatter->WriteBool(a.Activation);
    AFormatter->WriteCardinal(TMethodesOptionsArchivage::EnsembleEnCardinal(a.OptionsArchivage));
    AFormatter->WriteCardinal(a.HeureArchivage);
    AFormatter->WriteString(a.Repertoire);
    AFormatter->WriteCardinal(a.NombreMax);
    EcrireCanary(AFormatter);
  }
  for (bool cs : {false, true}) {
    const TypeExportAutoSocleEnt& e = t->ExportSocleEnt(cs);
    EcrireExport(AFormatter, e);
    AFormatter->WriteCardinal(uint32_t(e.SocleEntPartenaire));
    EcrireCanary(AFormatter);
  }
}

void TNetParametresTachesAuto::Lire(IFormatter* AFormatter) {
  // A base that never declared a version (a bare test base) holds the
  // current layout, as does a loaded one: its version is then the writing
  // version, so a rollback copy reads back as it was written.
  const TypeVersion* version = nullptr;
  if (FNetBase && !TypeVersion::EgaleA(FNetBase->Version(), TypeVersion{}, 4)) version = &FNetBase->Version();
  inherited::Lire(AFormatter);
  LireEnregistrements(AFormatter, version);
}

void TNetParametresTachesAuto::LireSelonVersion(IFormatter* AFormatter, const TypeVersion& AVersion) {
  inherited::Lire(AFormatter);
  LireEnregistrements(AFormatter, &AVersion);
}

void TNetParametresTachesAuto::LireEnregistrements(IFormatter* AFormatter, const TypeVersion* AVersion) {
  const TVersionLue v{AVersion};
  TParametresTachesAuto* t = FParametresTachesAuto;
  const uint32_t majeure = AVersion ? AVersion->NoVersion : 0;

  // Grade-book exports.
  for (bool cs : {false, true}) {
    TypeExportAutoQuirane e;
    if (!v.Avant({16})) {
      e.Activer = LireBooleen(AFormatter);
      e.TypeModif = TMethodesModificationsExportAutoWQ::CardinalEnEnsemble(LireCardinal(AFormatter));
      e.ExportOnSave = LireBooleen(AFormatter);
      e.ExportPourTousEtabs = LireBooleen(AFormatter);
      e.HeureExport = LireCardinal(AFormatter);
      e.HeureFixe = LireBooleen(AFormatter);
      e.PeriodeExport = TypeDuree(LireDouble(AFormatter));
    } else if (!v.Avant({14})) {
      const QByteArray o = LireBrut(AFormatter, 24);
      e.Activer = BooleenBrut(o, 0);
      e.TypeModif = TMethodesModificationsExportAutoWQ::CardinalEnEnsemble(uint8_t(o[1]));
      e.ExportOnSave = BooleenBrut(o, 2);
      e.ExportPourTousEtabs = BooleenBrut(o, 3);
      e.HeureExport = GetLE<uint32_t>(Octets(o) + 4);
      e.HeureFixe = BooleenBrut(o, 8);
      e.PeriodeExport = TypeDuree(GetLE<double>(Octets(o) + 16));
    } else if (!cs) {
      const QByteArray o = LireBrut(AFormatter, 4);
      e.Activer = BooleenBrut(o, 0);
      e.TypeModif = TMethodesModificationsExportAutoWQ::CardinalEnEnsemble(uint8_t(o[1]));
      e.ExportOnSave = BooleenBrut(o, 2);
      e.ExportPourTousEtabs = BooleenBrut(o, 3);
    }
    t->SetExportationQuirane(cs, e);
    LireCanary(AFormatter);
  }

  // Backups.
  for (bool cs : {false, true}) {
    TypeParametresSauvegarde s;
    if (!v.Avant({14, 0, 99})) {
      s.SauvegardeActive = LireBooleen(AFormatter);
      s.FrequenceSauvegarde = LireEntier(AFormatter);
      s.RepertoireSauvegarde = LireChaine(AFormatter);
      s.CompteurDerniereSauvegarde = LireEntier(AFormatter);
      s.DateDerniereSauvegarde = TDateTime(LireDouble(AFormatter));
    } else if (!v.Avant({14})) {
      const bool avecDate = !v.Avant({14, 0, 3, 0});
      const QByteArray o = LireBrut(AFormatter, avecDate ? 280 : 268);
      s.SauvegardeActive = BooleenBrut(o, 0);
      s.FrequenceSauvegarde = GetLE<int32_t>(Octets(o) + 4);
      s.RepertoireSauvegarde = ChaineCourteBrute(o, 8);
      s.CompteurDerniereSauvegarde = GetLE<int32_t>(Octets(o) + 264);
      if (avecDate) s.DateDerniereSauvegarde = TDateTime(GetLE<double>(Octets(o) + 272));
    } else if (!cs) {
      const QByteArray o = LireBrut(AFormatter, 4);
      s.SauvegardeActive = BooleenBrut(o, 0);
      s.FrequenceSauvegarde = FrequenceDuCode(GetLE<uint16_t>(Octets(o) + 2));
    }
    if (v.Avant({16}))
      s.RepertoireSauvegarde =
          MemeRepertoire(s.RepertoireSauvegarde, TParametresTachesAuto::RepertoireSauvegardeParDefautDeLaVersion(majeure, cs))
              ? TParametresTachesAuto::RepertoireSauvegardeParDefaut()
              : QString();
    t->SetSauvegarde(cs, s);
    LireCanary(AFormatter);
  }

  // Archiving.
  for (bool cs : {false, true}) {
    TypeArchivageAutomatique a;
    if (!v.Avant({16})) {
      a.Activation = LireBooleen(AFormatter);
      a.OptionsArchivage = TMethodesOptionsArchivage::CardinalEnEnsemble(LireCardinal(AFormatter));
      a.HeureArchivage = LireCardinal(AFormatter);
      a.Repertoire = LireChaine(AFormatter);
      a.NombreMax = LireCardinal(AFormatter);
    } else if (!v.Avant({14, 0, 99})) {
      a.Activation = LireBooleen(AFormatter);
      a.OptionsArchivage = TMethodesOptionsArchivage::CardinalEnEnsemble(uint8_t(LireBrut(AFormatter, 1)[0]));
      a.HeureArchivage = LireCardinal(AFormatter);
      a.Repertoire = LireChaine(AFormatter);
      a.NombreMax = LireCardinal(AFormatter);
    } else if (!cs || !v.Avant({14})) {
      const QByteArray o = LireBrut(AFormatter, 268);
      a.Activation = BooleenBrut(o, 0);
      a.OptionsArchivage = TMethodesOptionsArchivage::CardinalEnEnsemble(uint8_t(o[1]));
      a.HeureArchivage = GetLE<uint32_t>(Octets(o) + 4);
      a.Repertoire = ChaineCourteBrute(o, 8);
      a.NombreMax = GetLE<uint32_t>(Octets(o) + 264);
    }
    if (v.Avant({16})) {
      if (MemeRepertoire(a.Repertoire, TParametresTachesAuto::RepertoireArchivageParDefautDeLaVersion(majeure, cs)))
        a.Repertoire = TParametresTachesAuto::RepertoireArchivageParDefaut();
      else if (cs || !a.Activation)
        a.Repertoire.clear();
    }
    t->SetArchivage(cs, a);
    LireCanary(AFormatter);
  }

  // ENT exports.
  for (bool cs : {false, true}) {
    if (v.Avant({16, 0, 2})) {
      t->SetExportationSocleEnt(cs, ParametresParDefaultExportSocleEnt());
      continue;
    }
    TypeExportAutoSocleEnt e;
    e.Activer = LireBooleen(AFormatter);
    e.TypeModif = TMethodesModificationsExportAutoWQ::CardinalEnEnsemble(LireCardinal(AFormatter));
    e.ExportOnSave = LireBooleen(AFormatter);
    e.ExportPourTousEtabs = LireBooleen(AFormatter);
    e.HeureExport = LireCardinal(AFormatter);
    e.HeureFixe = LireBooleen(AFormatter);
    e.PeriodeExport = TypeDuree(LireDouble(AFormatter));
    e.SocleEntPartenaire = PartenaireSocleEntDepuisNumero(LireCardinal(AFormatter));
    t->SetExportationSocleEnt(cs, e);
    LireCanary(AFormatter);
  }
}

}  // namespace kvo
