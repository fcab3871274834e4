#pragma once
// The table of contents of a base file: its header, and where each element
// (the settings, each data unit, the block of appended commands) starts and
// how many bytes it takes. Built by the base-file formatter while it scans a
// file (CreerSquelette), then used to copy the file while leaving out some
// data units (EcrireDepuisSquelette).
//
//   Owned<TSqueletteNetFichier> s(formatter->CreerSquelette());
//   for (int32_t i = 0; i < s->GetNombreElements(); ++i) s->GetElement(i)->Nom();
#include <QString>
#include <vector>

#include "core/objects/NetFormatter.h"
#include "core/rtl/Enums.h"

namespace kvo {

KVO_ENUM(TypeGenreElementSquelette, uint8_t, GES_ParametresBase, GES_NetDonnee, GES_Commandes)

class TElementSquelette : public TObject {
  KVO_CLASS(TElementSquelette, TObject)

 public:
  TElementSquelette(QString ANom, TypeGenreElementSquelette AGenre, uint64_t ADebut, uint64_t ATaille)
      : FNom(std::move(ANom)), FGenre(AGenre), FDebut(ADebut), FTaille(ATaille) {}
  const QString& Nom() const { return FNom; }
  TypeGenreElementSquelette Genre() const { return FGenre; }
  // Position of the element's first byte, and its size in bytes.
  uint64_t Debut() const { return FDebut; }
  uint64_t Taille() const { return FTaille; }
  void AjouterTaille(uint64_t ATaille) { FTaille += ATaille; }

 protected:
  ~TElementSquelette() override = default;

 private:
  QString FNom;
  TypeGenreElementSquelette FGenre;
  uint64_t FDebut;
  uint64_t FTaille;
};

class TSqueletteNetFichier : public TObject {
  KVO_CLASS(TSqueletteNetFichier, TObject)

 public:
  TSqueletteNetFichier() = default;

  int32_t GetNombreElements() const { return int32_t(FElementsSquelette.size()); }
  // Elements of kind GES_NetDonnee.
  int32_t GetNombreNetDonnees() const;
  // Takes ownership.
  void AjouterElement(TElementSquelette* AElement) { FElementsSquelette.push_back(AElement); }
  // Nil out of range.
  TElementSquelette* GetElement(int32_t AIndex) const {
    return AIndex >= 0 && AIndex < GetNombreElements() ? FElementsSquelette[size_t(AIndex)] : nullptr;
  }

  TypeEnteteNetFichier FEnteteNetFichier;
  // The file carries the count of data units after its header.
  bool FGestionEnteteNetBase = false;
  TypeEnteteNetBase FEnteteNetBase;

 protected:
  ~TSqueletteNetFichier() noexcept override;

 private:
  std::vector<TElementSquelette*> FElementsSquelette;  // owned
};

// Fed by the formatter that scans the file; each Gerer... adds or grows an
// element and moves the stream past the element's content.
class TConstructeurSquelette : public TObject {
  KVO_CLASS(TConstructeurSquelette, TObject)

 public:
  explicit TConstructeurSquelette(TSqueletteNetFichier* ASquelette) : FSquelette(ASquelette) {}

  void GererEnteteFichier(const TypeEnteteNetFichier& AEnteteFichier, bool AGestionEnteteNetBase,
                          const TypeEnteteNetBase& AEnteteNetBase);
  void GererParametresBase(IFormatter* AFormatter, uint64_t ADebut, uint64_t ATailleEntete, uint64_t ATaille);
  void GererNetDonnee(IFormatter* AFormatter, const QString& ANomDonnee, uint64_t APositionEntete,
                      uint64_t ATailleEntete, uint64_t ATailleNetDonnee);
  void GererCommande(IFormatter* AFormatter, uint64_t APositionEntete, uint64_t ATailleEntete,
                     uint64_t ATailleCommande);

  TSqueletteNetFichier* Squelette() const { return FSquelette; }
  // Where the element being scanned begins (its marker); kept by the formatter.
  uint64_t FPositionSignature = 0;

 protected:
  ~TConstructeurSquelette() override = default;

 private:
  TSqueletteNetFichier* FSquelette;  // not owned
  TElementSquelette* FElementCommandes = nullptr;  // owned by the skeleton
};

}  // namespace kvo
