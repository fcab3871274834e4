#pragma once
// The stored classes ("CLASSE"): the current 191-byte record, and the
// layouts of older files, which kept the class's daily-load constraints
// inside the class: 220 bytes packed before 15.0.99.0, 156 bytes (natural
// alignment, counted Windows-1252 names) before 14.0.99.0, 152 bytes (the
// same without the half-board days) before 14. Reading an older class makes
// its constraints article; its establishment, an ident of the old
// establishment table, is translated first. The built-in class is the one
// with the empty name.
//
// Current record: ident 0, wide(16) name 4, wide(40) information 38,
// Cardinals from 120 (count, calendar, level, two main teachers, VUV
// division), wide(16) VUV division name 144, establishment 178, one byte
// 182 written 0 and not read (the half-board days now belong to the
// constraints), colour 183, constraints 187.
#include <span>

#include "data/stored/GestionnaireArticlesInitiauxKVO.h"
#include "data/stored/NetXiKVO.h"
#include "data/tables/TableKVO_Classe.h"

namespace kvo {

struct TypeNetClasse {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 191;
  static constexpr int32_t cNom = 4, cInfos = 38, cEffectif = 120, cIdentCalendrier = 124, cIdentNiveau = 128,
                           cIdentProfPrincipal = 132, cIdentProfPrincipal2 = 136, cIdentDivisionVUV = 140,
                           cNomDivisionVUV = 144, cIdentEtablissement = 178, cJoursConcernesDemiPension = 182,
                           cCouleur = 183, cIdentContraintes = 187;
  static_assert(cIdentContraintes + 4 == cTaille);
  uint32_t Ident = 0;
  QString Nom;
  QString Infos;
  uint32_t Effectif = 0;
  uint32_t IdentCalendrier = 0;
  uint32_t IdentNiveau = 0;
  uint32_t IdentProfPrincipal = 0;
  uint32_t IdentProfPrincipal2 = 0;
  uint32_t IdentDivisionVUV = 0;
  QString NomDivisionVUV;
  uint32_t IdentEtablissement = 0;
  TColor Couleur = 0;
  uint32_t IdentContraintes = 0;
  static void Decoder(const uint8_t* AOctets, TypeNetClasse& ANet, IPtr<IErreur>& AErreur);
  static void Encoder(const TypeNetClasse& ANet, uint8_t* AOctets);
};

// What the older layouts hold, decoded: the class and its constraints.
struct TypeContenuClasseAncienne {
  uint32_t Ident = 0;
  QString Nom;
  QString Infos;
  uint32_t Effectif = 0;
  bool TravailEnDemiJournee = false;
  uint32_t MaxHeuresParJour = 0;
  uint32_t MaxHeuresMatin = 0;
  uint32_t MaxHeuresApresMidi = 0;
  uint32_t MaxMatinsTravailles = 0;
  uint32_t MaxApresMidisTravailles = 0;
  uint32_t IdentCalendrier = 0;
  uint32_t IdentNiveau = 0;
  uint32_t IdentProfPrincipal = 0;
  uint32_t IdentProfPrincipal2 = 0;
  uint32_t IdentDivisionVUV = 0;
  QString NomDivisionVUV;
  uint32_t IdentEtablissement = 0;  // of the old establishment table
  uint32_t JoursEcourtesAuPlusTotGarantis = 0;
  uint32_t NombreHeuresEcourteesAuPlusTot = 0;
  uint32_t JoursEcourtesAuPlusTardGarantis = 0;
  uint32_t NombreHeuresEcourteesAuPlusTard = 0;
  TypeJoursSemaine JoursConcernesDemiPension{};  // read where the layout has it
};

struct TypeNetClasseKVOAvant1600 : TypeContenuClasseAncienne {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 220;
  static constexpr bool cAvecDemiPension = true, cHuitDemiJourneesSiAucune = false;
  static void Decoder(const uint8_t* AOctets, TypeNetClasseKVOAvant1600& ANet, IPtr<IErreur>& AErreur);
};

struct TypeNetClasseKVOAvant1500 : TypeContenuClasseAncienne {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 156;
  static constexpr bool cAvecDemiPension = true, cHuitDemiJourneesSiAucune = true;
  static void Decoder(const uint8_t* AOctets, TypeNetClasseKVOAvant1500& ANet, IPtr<IErreur>& AErreur);
};

struct TypeNetClasseKVOAvant1400 : TypeContenuClasseAncienne {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = 152;
  static constexpr bool cAvecDemiPension = false, cHuitDemiJourneesSiAucune = true;
  static void Decoder(const uint8_t* AOctets, TypeNetClasseKVOAvant1400& ANet, IPtr<IErreur>& AErreur);
};

template <class R>
class TNetClasse_Base : public TNetXiKVOType<TypeClasse, R> {
  using Base = TNetXiKVOType<TypeClasse, R>;
  KVO_CLASS(TNetClasse_Base, Base)

 public:
  using Base::Base;

 protected:
  ~TNetClasse_Base() override = default;
};

class TNetClasse : public TNetClasse_Base<TypeNetClasse> {
  KVO_CLASS(TNetClasse, TNetClasse_Base<TypeNetClasse>)

 public:
  using TNetClasse_Base<TypeNetClasse>::TNetClasse_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetClasse& ANet, TypeClasse& AArticle, TypeNetCommande) override;
  IPtr<IErreur> SerialiserArticle(const TypeClasse& AArticle, TypeNetClasse& ANet, TypeNetCommande,
                                  uint32_t) override;

 protected:
  ~TNetClasse() override = default;
};

// The class of an older record, and a new constraints article made from
// what the class held (a failed creation leaves the class without one).
// Before 14.0.99.0 a class with neither worked mornings nor afternoons
// counted gets eight of each.
IPtr<IErreur> ConvertirClasseAncienne(TNetXiKVO* ANetXi, const TypeContenuClasseAncienne& ANet,
                                      bool AAvecDemiPension, bool AHuitDemiJourneesSiAucune, TypeClasse& AArticle);

template <class R>
class TNetClasseAncienne : public TNetClasse_Base<R> {
  KVO_CLASS(TNetClasseAncienne, TNetClasse_Base<R>)

 public:
  using TNetClasse_Base<R>::TNetClasse_Base;
  IPtr<IErreur> DeserialiserArticle(const R& ANet, TypeClasse& AArticle, TypeNetCommande) override {
    return ConvertirClasseAncienne(this, ANet, R::cAvecDemiPension, R::cHuitDemiJourneesSiAucune, AArticle);
  }

 protected:
  ~TNetClasseAncienne() override = default;
};

class TNetClasseKVOAvant1600 : public TNetClasseAncienne<TypeNetClasseKVOAvant1600> {
  KVO_CLASS(TNetClasseKVOAvant1600, TNetClasseAncienne<TypeNetClasseKVOAvant1600>)

 public:
  using TNetClasseAncienne<TypeNetClasseKVOAvant1600>::TNetClasseAncienne;

 protected:
  ~TNetClasseKVOAvant1600() override = default;
};

class TNetClasseKVOAvant1500 : public TNetClasseAncienne<TypeNetClasseKVOAvant1500> {
  KVO_CLASS(TNetClasseKVOAvant1500, TNetClasseAncienne<TypeNetClasseKVOAvant1500>)

 public:
  using TNetClasseAncienne<TypeNetClasseKVOAvant1500>::TNetClasseAncienne;

 protected:
  ~TNetClasseKVOAvant1500() override = default;
};

class TNetClasseKVOAvant1400 : public TNetClasseAncienne<TypeNetClasseKVOAvant1400> {
  KVO_CLASS(TNetClasseKVOAvant1400, TNetClasseAncienne<TypeNetClasseKVOAvant1400>)

 public:
  using TNetClasseAncienne<TypeNetClasseKVOAvant1400>::TNetClasseAncienne;

 protected:
  ~TNetClasseKVOAvant1400() override = default;
};

// The class with the empty name: found, else (unless only searching) made
// through the class service, failures swallowed; its number (0 when none)
// becomes the table's empty article.
class TGestionnaireArticlesInitiauxClasse : public TGestionnaireArticlesInitiauxKVO {
  KVO_CLASS(TGestionnaireArticlesInitiauxClasse, TGestionnaireArticlesInitiauxKVO)

 public:
  using TGestionnaireArticlesInitiauxKVO::TGestionnaireArticlesInitiauxKVO;
  void GererArticleVide(bool AChercherSeulement) override;

 protected:
  ~TGestionnaireArticlesInitiauxClasse() override = default;
};

struct TInstanciateurClasse {
  static std::span<const TypeLecteurNetXiKVO> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
