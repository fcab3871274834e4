#pragma once
// The base-file formatter classes of the user base (".profils"): the current
// layout (signature 0x0155) and the reader of the older files, which carry
// any other signature.
#include "core/objects/NetFormatter.h"

namespace kvo {

// The current layout. The file must have been written by the same product
// as the base reading it: after the header, its application name is compared,
// case ignored, with that of the base's writing version (SetFichier).
class TNetFormatterBaseUtilisateurs : public TNetDatabaseFormatter {
  KVO_CLASS_NET_FORMATTER(TNetFormatterBaseUtilisateurs, TNetDatabaseFormatter)

 public:
  // Raises EExceptionLectureStream "Fichier profils avec mauvais nom de
  // produit" for another product's file.
  void LireEnteteFichier(IPtr<IErreur>& AErreur) override;

  static uint16_t Signature() { return 0x0155; }
  static TypeProduitVarnholt ProduitVarnholt() { return TypeProduitVarnholt::PVH_BASEUTILISATEUR; }

 protected:
  ~TNetFormatterBaseUtilisateurs() override = default;
};

// The older user bases: every signature but the current one (the empty
// file's 0 included). Their version is always reported as 1.0.0.0.
class TNetFormatterBaseUtilisateursAncienne : public TNetFormatter {
  KVO_CLASS_NET_FORMATTER(TNetFormatterBaseUtilisateursAncienne, TNetFormatter)

 public:
  // 1, with 1.0.0.0 and no application name; reads nothing.
  int32_t InfosVersionFichier(TypeVersion& AVersion, TypeProduitVarnholt& AProduit) override;

  static bool EstConcerne(TNetFormatterClass, uint16_t ASignature, const QString&, IFormatter*) {
    return ASignature != TNetFormatterBaseUtilisateurs::Signature();
  }
  static TypeProduitVarnholt ProduitVarnholt() { return TypeProduitVarnholt::PVH_BASEUTILISATEUR; }

 protected:
  ~TNetFormatterBaseUtilisateursAncienne() override = default;
};

// Declares the formatter classes in the meta-information.
void InitialiserModule_NetFormatterBaseUtilisateurs();

}  // namespace kvo
