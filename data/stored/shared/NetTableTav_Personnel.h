#pragma once
// The stored staff members ("PERSONNEL", in the single file only): one
// layout, written field by field (ident, origin by its 4-byte ordinal,
// title, name, first name, function, credential, CAS credential, contact
// details, rights profile, the two flags). The six references are stored
// as the referenced articles' idents; the credential is mandatory, the
// others optional. Whether a member is extracted is not stored.
#include "data/objects/BaseXiTav.h"
#include "data/shared/TableTav_Personnel.h"
#include "data/stored/shared/NetXiTav.h"

namespace kvo {

struct TypeNetPersonnel {
  static constexpr bool cFixe = false;
  static constexpr int32_t cTaille = 42;
  uint32_t Ident = 0;
  TypeOrigineCreationPersonnel OrigineCreation = TypeOrigineCreationPersonnel::OCPE_Utilisateur;
  uint32_t IdentCivilite = 0;
  QString Nom;
  QString Prenom;
  uint32_t IdentFonction = 0;
  uint32_t IdentAuthentifiant = 0;
  uint32_t IdentAuthentifiantCAS = 0;
  uint32_t IdentCoordonnees = 0;
  uint32_t IdentAutorisation = 0;
  bool AutoriseSanction = false;
  bool PresidentConseil = false;
  static void Lire(IFormatter* AFormatter, TypeNetPersonnel& ANet);
  static void Ecrire(IFormatter* AFormatter, const TypeNetPersonnel& ANet);
};

using TNetPersonnel_Base = TNetXiTavType<TypePersonnel, TypeNetPersonnel>;

// A reference that does not resolve (or the credential missing) gives 0
// and a warning of the article, which is read or written all the same.
class TNetPersonnel : public TNetPersonnel_Base {
  KVO_CLASS(TNetPersonnel, TNetPersonnel_Base)

 public:
  using TNetPersonnel_Base::TNetPersonnel_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetPersonnel& ANet, TypePersonnel& AArticle, TypeNetCommande) override;
  IPtr<IErreur> SerialiserArticle(const TypePersonnel& AArticle, TypeNetPersonnel& ANet, TypeNetCommande,
                                  uint32_t) override;

 protected:
  ~TNetPersonnel() override = default;
};

// Registers "PERSONNEL" whatever the file read.
struct TInstanciateurPersonnel {
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
