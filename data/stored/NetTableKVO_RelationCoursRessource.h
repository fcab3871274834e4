#pragma once
// The stored course resources ("RELATIONCOURSRESSOURCE"): the binding of a
// course to one teacher, group, class, part of a class or room. The
// current 72-byte packed record ends with the owner teacher; files older
// than 16.0.3 hold the first 68 bytes, files older than 14.0.99.0 a 56-byte
// naturally aligned record with a counted Windows-1252 group name and a
// 7-byte week set.
//
// A kind beyond the five read from a damaged file is kept with resource 0
// ("Relation cours ressource : genre invalide"); written back, it stores
// ident 0 with "Ressource inexistante" and never indexes a table.
#include <span>

#include "data/stored/NetXiKVO.h"
#include "data/tables/TableKVO_RelationCoursRessource.h"

namespace kvo {

// Offsets 0 to 67 of the current record.
struct TypeNetRelationCoursRessourceKVOAvant16_0_3 {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 68;
  static constexpr int32_t cCapaciteNomGroupe = 16;
  uint32_t Ident = 0;
  uint32_t IdentCours = 0;
  uint32_t IdentRessource = 0;
  uint8_t GenreRessource = 0;  // as stored: a kind beyond the five is kept
  QString NomGroupe;
  TypeDomaine DomaineRelation;
  uint32_t IdentAlternance = 0;
  uint32_t IdentPonderation = 0;
  uint32_t IdentMatiere = 0;
  bool RessourceObligatoire = false;
  static void Decoder(const uint8_t* AOctets, TypeNetRelationCoursRessourceKVOAvant16_0_3& ANet,
                      IPtr<IErreur>& AErreur);
};

struct TypeNetRelationCoursRessource : TypeNetRelationCoursRessourceKVOAvant16_0_3 {
  static constexpr int32_t cTaille = 72;
  uint32_t IdentProfesseurProprietaire = 0;
  static void Decoder(const uint8_t* AOctets, TypeNetRelationCoursRessource& ANet, IPtr<IErreur>& AErreur);
  static void Encoder(const TypeNetRelationCoursRessource& ANet, uint8_t* AOctets);
};

// Before version 15: natural alignment, ANSI name, 7-byte week set.
struct TypeNetRelationCoursRessourceKVOAvant1500 : TypeNetRelationCoursRessourceKVOAvant16_0_3 {
  static constexpr int32_t cTaille = 56;
  static void Decoder(const uint8_t* AOctets, TypeNetRelationCoursRessourceKVOAvant1500& ANet,
                      IPtr<IErreur>& AErreur);
};

using TNetRelationCoursRessource_Base = TNetXiKVOType<TypeRelationCoursRessource, TypeNetRelationCoursRessource>;

class TNetRelationCoursRessource : public TNetRelationCoursRessource_Base {
  KVO_CLASS(TNetRelationCoursRessource, TNetRelationCoursRessource_Base)

 public:
  using TNetRelationCoursRessource_Base::TNetRelationCoursRessource_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetRelationCoursRessource& ANet, TypeRelationCoursRessource& AArticle,
                                    TypeNetCommande) override;
  IPtr<IErreur> SerialiserArticle(const TypeRelationCoursRessource& AArticle, TypeNetRelationCoursRessource& ANet,
                                  TypeNetCommande, uint32_t) override;

 protected:
  ~TNetRelationCoursRessource() override = default;
};

// An older layout: read as the current one, no owner teacher.
template <class R>
class TNetRelationCoursRessourceAncien : public TNetXiKVOType<TypeRelationCoursRessource, R> {
  using Base = TNetXiKVOType<TypeRelationCoursRessource, R>;
  KVO_CLASS(TNetRelationCoursRessourceAncien, Base)

 public:
  using Base::Base;
  IPtr<IErreur> DeserialiserArticle(const R& ANet, TypeRelationCoursRessource& AArticle, TypeNetCommande) override;

 protected:
  ~TNetRelationCoursRessourceAncien() override = default;
};
extern template class TNetRelationCoursRessourceAncien<TypeNetRelationCoursRessourceKVOAvant16_0_3>;
extern template class TNetRelationCoursRessourceAncien<TypeNetRelationCoursRessourceKVOAvant1500>;

class TNetRelationCoursRessourceKVOAvant16_0_3
    : public TNetRelationCoursRessourceAncien<TypeNetRelationCoursRessourceKVOAvant16_0_3> {
  using Base = TNetRelationCoursRessourceAncien<TypeNetRelationCoursRessourceKVOAvant16_0_3>;
  KVO_CLASS(TNetRelationCoursRessourceKVOAvant16_0_3, Base)

 public:
  using Base::Base;

 protected:
  ~TNetRelationCoursRessourceKVOAvant16_0_3() override = default;
};

class TNetRelationCoursRessourceKVOAvant1500
    : public TNetRelationCoursRessourceAncien<TypeNetRelationCoursRessourceKVOAvant1500> {
  using Base = TNetRelationCoursRessourceAncien<TypeNetRelationCoursRessourceKVOAvant1500>;
  KVO_CLASS(TNetRelationCoursRessourceKVOAvant1500, Base)

 public:
  using Base::Base;

 protected:
  ~TNetRelationCoursRessourceKVOAvant1500() override = default;
};

// "RELATIONCOURSRESSOURCE": before 14.0.99.0 the aligned layout, before
// 16.0.3 the 68-byte one, else the current one.
struct TInstanciateurRelationCoursRessource {
  static std::span<const TypeLecteurNetXiKVO> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
