#include "data/stored/NetParametresSite.h"

#include "core/rtl/LittleEndian.h"

namespace kvo {

struct TNetParametresSite::TValeurs {
  uint32_t GenreActivation = 0;
  bool Activations[3] = {};
  uint32_t Positions[3] = {};
  uint32_t MaxProfs = 0;
  uint32_t MaxEleves = 0;
};

TNetParametresSite::TNetParametresSite(TNetBase* ANetBase, TParametresSite* AParametresSite)
    : TNetParametresBaseKVO(ANetBase, NomParametresSite(), AParametresSite), FParametresSite(AParametresSite) {}

void TNetParametresSite::Ecrire(IFormatter* AFormatter) {
  inherited::Ecrire(AFormatter);
  const TParametresSite& p = *FParametresSite;
  AFormatter->WriteCardinal(uint32_t(p.FGenreActivation));
  AFormatter->WriteBool(p.FPause1Activation);
  AFormatter->WriteCardinal(p.FPause1Position);
  AFormatter->WriteBool(p.FPause2Activation);
  AFormatter->WriteCardinal(p.FPause2Position);
  AFormatter->WriteBool(p.FPause3Activation);
  AFormatter->WriteCardinal(p.FPause3Position);
  AFormatter->WriteCardinal(p.FMaxChangementsProfs);
  AFormatter->WriteCardinal(p.FMaxChangementsEleves);
}

void TNetParametresSite::Lire(IFormatter* AFormatter) {
  if (LectureFichierPlusAncienQue({15, 0, 99, 5})) return LireAvant15_0_99_5(AFormatter);
  inherited::Lire(AFormatter);
  TValeurs v;
  v.GenreActivation = LireCardinal(AFormatter);
  for (int i = 0; i < 3; ++i) {
    v.Activations[i] = LireBooleen(AFormatter);
    v.Positions[i] = LireCardinal(AFormatter);
  }
  v.MaxProfs = LireCardinal(AFormatter);
  v.MaxEleves = LireCardinal(AFormatter);
  Appliquer(v);
}

void TNetParametresSite::LireAvant15_0_99_5(IFormatter* AFormatter) {
  // The record was read from the binary formatter as raw bytes.
  IPtr<IBinaryFormatter> binaire = Supports<IBinaryFormatter>(AFormatter);
  if (!binaire) throw EExceptionLectureFichier(QStringLiteral("Paramètres de site : formateur binaire attendu"));
  uint8_t o[40];
  int32_t lu = -1;
  try {
    lu = binaire->ReadBuffer(o, int32_t(sizeof(o)));
  } catch (const EStreamError&) {
    lu = -1;
  }
  if (lu != int32_t(sizeof(o))) throw EExceptionLectureFichier();
  // The kind and each flag take a byte followed by 3 bytes of padding; the
  // 4 bytes at 28 are reserved.
  TValeurs v;
  v.GenreActivation = o[0];
  for (int i = 0; i < 3; ++i) {
    v.Activations[i] = o[4 + 8 * i] != 0;
    v.Positions[i] = GetLE<uint32_t>(o + 8 + 8 * i);
  }
  v.MaxProfs = GetLE<uint32_t>(o + 32);
  v.MaxEleves = GetLE<uint32_t>(o + 36);
  Appliquer(v);
}

void TNetParametresSite::Appliquer(const TValeurs& AValeurs) {
  if (AValeurs.GenreActivation > uint32_t(EnumTraits<TypeGenreActivation>::High))
    throw EExceptionLectureFichier(
        QStringLiteral("Genre d'activation des sites inconnu : %1 (décalage ?)").arg(AValeurs.GenreActivation));
  TParametresSite& p = *FParametresSite;
  p.SetGenreActivation(TypeGenreActivation(AValeurs.GenreActivation));
  p.SetPause1Activation(AValeurs.Activations[0]);
  p.SetPause1Position(AValeurs.Positions[0]);
  p.SetPause2Activation(AValeurs.Activations[1]);
  p.SetPause2Position(AValeurs.Positions[1]);
  p.SetPause3Activation(AValeurs.Activations[2]);
  p.SetPause3Position(AValeurs.Positions[2]);
  p.SetMaxChangementsProfs(AValeurs.MaxProfs);
  p.SetMaxChangementsEleves(AValeurs.MaxEleves);
}

}  // namespace kvo
