#pragma once
// TCompactageNetBase: compaction of a base file written by an older version
// whose modification commands the current program cannot replay. An external
// converter library of that version rewrites the file with its commands
// applied to its data; the load then reads the compacted file again.
//
// Converter libraries are shared objects named "libConvBase*.so" in the
// installation's own folder (DossierBibliothequesConversion), tried in name
// order, then the file named by the command-line parameter "DllConvBase" when
// it is an absolute path to a file inside that same folder (anything else is
// ignored: a library is code run with the user's rights). Each exports, with
// C linkage:
//
//   uint8_t VersionEstGeree(int32_t AProduit, int32_t AVersion, int32_t ASousVersion,
//                           int32_t ARelease, int32_t ASousRelease);          // non-zero: handled
//   int32_t Convertir(const void* ABuffer, int64_t ATaille,
//                     void** ABufferConverti, int32_t* ATailleConvertie);     // non-zero: done
//   void LibererMemoire(void* ABuffer);    // frees what Convertir returned (nil accepted)
//
// The first library handling the product and version does the work; later
// ones are not tried. The file is compacted under its exclusive lock, kept as
// it was in "<base>_CMD[n].bak" beside it, and replaced as a whole (a
// temporary file renamed over it), never rewritten in place.
//
//   IPtr<ICompactageNetBase> c = Create<TCompactageNetBase>();
//   c->Compacter(nom, TypeProduitVarnholt::PVH_KVO, progression, versionLue);   // raises on failure
#include <QString>
#include <QStringList>
#include <optional>

#include "core/objects/ObjetInterfacable.h"
#include "core/objects/Progression.h"
#include "core/objects/Type_ProduitVarnholt.h"
#include "core/objects/Version.h"
#include "core/rtl/Interface.h"
#include "core/rtl/Stream.h"

namespace kvo {

KVO_INTERFACE(ICompactageNetBase, IInterface, "{A6008EB0-EE06-45D2-81F9-82B29ADEDB32}")
  // True once compacted; every failure raises EExceptionAbandonLecture with a
  // message and a title (cause CommandeSurConversion when no library handles
  // the version, ErreurInconnue when the one that does fails).
  virtual bool Compacter(const QString& ANomFichier, TypeProduitVarnholt AProduit, IProgression* AProgression,
                         const TypeVersion& AVersion) = 0;
};

class TCompactageNetBase : public TObjetInterfacable, public ICompactageNetBase {
  KVO_CLASS(TCompactageNetBase, TObjetInterfacable)
  KVO_IMPLEMENTS(ICompactageNetBase)

 public:
  TCompactageNetBase() : TObjetInterfacable(true) {}

  bool Compacter(const QString& ANomFichier, TypeProduitVarnholt AProduit, IProgression* AProgression,
                 const TypeVersion& AVersion) override;

  // The libraries to try, in order (full paths).
  static QStringList BibliothequesCandidates();
  // The first free name among X_CMD.bak, X_CMD1.bak, X_CMD2.bak ... beside
  // the base X.ext.
  static QString NomFichierSauvegarde(const QString& ANomFichier);
  // Writes AImage, the file as it was, at that first free name (created,
  // never replacing anything, under its exclusive lock, then synced with its
  // folder); false, nothing left, on failure.
  static bool EcrireSauvegarde(const QString& ANomFichier, const TMemoryStream& AImage,
                               QString* ANomSauvegarde = nullptr);

  // A converted image larger than this many times the original is refused.
  static constexpr int64_t RapportTailleMaximal = 16;
  // Wait for the base's exclusive lock (the base was closed just before).
  static constexpr int DelaiVerrouMs = 1000;

 protected:
  ~TCompactageNetBase() override = default;
};

// The folder of the converter libraries: KVO_DOSSIER_CONVBASE when the build
// defines it, else <folder of the executable>/../lib/kvo/convbase.
// "La base n'est pas correctement compactée." and how to get round it: save
// it again with the file's version to open it in the application's.
QString MessageBaseNonCompactee(const TypeVersion& AVersionFichier, const TypeVersion& AVersionApplication);

QString DossierBibliothequesConversion();
// Replaces that folder until called again with nullopt (tests).
void DefinirDossierBibliothequesConversion(std::optional<QString> ADossier);

}  // namespace kvo
