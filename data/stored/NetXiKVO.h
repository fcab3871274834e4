#pragma once
// The stored timetable tables: the twin of each in-memory timetable table
// that writes it to the base file and reads it back, in the current layout
// or in the layout of an older file of this product.
//
// Chain: TNetXiTav (markers by product and version read, old streams; see
// data/stored/shared/NetXiTav.h) -> TNetXiKVO (the timetable database
// object) -> TNetXiKVOType<TypeX, R> (one instance per stored record R,
// coded as the shared tables' records are) -> the table's classes, which
// override only the typed conversions:
//
//   using TNetLibelleCours_Base = TNetXiKVOType<TypeLibelleCours, TypeNetLibelleCours>;
//   class TNetLibelleCours : public TNetLibelleCours_Base { ... DeserialiserArticle, SerialiserArticle ... };
//
// The instantiator of a table picks its class from reader rows {version
// bound, class} tried top-down, oldest layout first (ChoisirLecteurKVO: the
// product read is not tested), and registers it in the base's single file
// (EnregistrerNetXiTav without suffix). A table that only older files hold
// gives no current class: a newer file registers nothing; when no in-memory
// table keeps its articles either, its classes derive from
// TNetXiKVOSansTable<R> and are registered without in-memory class. Only
// the current class ever writes.
#include <span>

#include "core/containers/TypeGenreRessource.h"
#include "core/objects/Domaine.h"
#include "data/objects/BaseXiKVO.h"
#include "data/stored/shared/NetXiTav.h"

namespace kvo {

// A one-byte set of E as stored: bits beyond E's values are dropped with an
// error naming the field.
template <class E>
TSet<E> EnsembleNet8(uint8_t AOctet, IPtr<IErreur>& AErreur, const char* AChamp) {
  static_assert(sizeof(TSet<E>) == 1 && EnumTraits<E>::Low == 0);
  TSet<E> r;
  r.Octets[0] = CodecNetTav::LireEnsemble8(AOctet, uint8_t((1u << (EnumTraits<E>::High + 1)) - 1), AErreur, AChamp);
  return r;
}
// The 7-byte set of weeks of layouts before version 15, as a domain whose
// FEmpty is 0.
inline TypeDomaine DomaineHebdomadaireNet(const uint8_t* AOctets) {
  uint64_t mot = 0;
  for (int i = 0; i < 7; ++i) mot |= uint64_t(AOctets[i]) << (8 * i);
  return TypeDomaine::DepuisMot(mot);
}

class TNetXiKVO : public TNetXiTav {
  KVO_CLASS(TNetXiKVO, TNetXiTav)

 public:
  // EInvalidCast when ABaseXi is not a timetable database object.
  TNetXiKVO(TNetBase* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi, QString ANomTable);
  TBaseXiKVO* BaseXiKVO() const { return FBaseXiKVO; }

  // A reference to a resource of kind AGenre (stored as an ident, held as
  // an article number) through the kind's table: a kind beyond the known
  // ones gives 0 and the warning "Ressource inexistante" under the table's
  // conversion title; otherwise as ConvertirIdentEnNumero /
  // ConvertirNumeroEnIdent, the calling table being this one's.
  uint32_t IdentRessourceEnNumero(TypeGenreRessource AGenre, uint32_t AIdent, bool AObligatoire,
                                  IPtr<IErreur>& AErreur);
  uint32_t NumeroRessourceEnIdent(TypeGenreRessource AGenre, uint32_t ANumero, bool AObligatoire,
                                  IPtr<IErreur>& AErreur);
  // ATexte under the table's conversion title, as a warning: a value the
  // conversion could not take, the article being kept.
  void AjouterAvertissementDeserialisation(IPtr<IErreur>& AErreur, const QString& ATexte);
  // A reference into ATable, this table calling, with no default
  // (ConvertirIdentEnNumero / ConvertirNumeroEnIdent).
  uint32_t IdentEnNumero(TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire, IPtr<IErreur>& AErreur);
  uint32_t NumeroEnIdent(TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire, IPtr<IErreur>& AErreur);

 protected:
  ~TNetXiKVO() override = default;

  TBaseXiKVO* FBaseXiKVO;  // not owned
};

// One stored record layout R of the in-memory timetable record TX.
template <class TX, class R>
class TNetXiKVOType : public TNetXiTavType<TX, R, TNetXiKVO> {
  using Base = TNetXiTavType<TX, R, TNetXiKVO>;
  KVO_CLASS(TNetXiKVOType, Base)

 public:
  using Base::Base;

 protected:
  ~TNetXiKVOType() override = default;
};

// A table that only older files hold and that no in-memory table keeps:
// each stored record R read becomes articles of other tables
// (ConvertirNetArticle), and nothing is ever written. Registered without
// in-memory class.
template <class R>
class TNetXiKVOSansTable : public TNetXiKVO {
  KVO_CLASS(TNetXiKVOSansTable, TNetXiKVO)

 public:
  using TTypeNet = R;
  using TNetXiKVO::TNetXiKVO;

  // What the record becomes; nil when nothing is to be reported.
  virtual IPtr<IErreur> ConvertirNetArticle(const R& ANet) { return nullptr; }

  void DeserialiserArticle_(const QByteArray& ANetArticle, void*, IPtr<IErreur>& AErreur, TypeNetCommande) override {
    AErreur = nullptr;
    if (ANetArticle.size() != R::cTaille) throw EExceptionLectureFichier();
    R net{};
    R::Decoder(reinterpret_cast<const uint8_t*>(ANetArticle.constData()), net, AErreur);
    IPtr<IErreur> e = ConvertirNetArticle(net);
    if (!e) return;
    if (AErreur)
      AErreur->Add(e.get());
    else
      AErreur = e;
  }
  void SerialiserArticle_(const void*, QByteArray& ANetArticle, IPtr<IErreur>& AErreur, uint32_t, bool) override {
    ANetArticle.fill('\0', R::cTaille);
    AErreur = TErreur::Creer(Format(QStringLiteral("%s : format ancien en lecture seule"), {this->FNomDonnee}));
  }

 protected:
  ~TNetXiKVOSansTable() override = default;
  void RemplirInfosArticle(TypeInfosArticle& AInfos) override {
    TNetXiKVO::RemplirInfosArticle(AInfos);
    AInfos.TailleNetArticle = R::cTaille;
    AInfos.TailleNetArticlePersistanteFixe = true;
    AInfos.NetArticleAvecFinalisation = false;
  }
};

// A reader row: the class reads files older than the bound.
struct TypeLecteurNetXiKVO {
  TypeBorneVersion Borne;
  TNetXiClass Classe;
};
// The first row whose bound the version is older than, else ACourante (nil
// for a table that only older files hold).
TNetXiClass ChoisirLecteurKVO(std::span<const TypeLecteurNetXiKVO> ALecteurs, TNetXiClass ACourante,
                              const TypeVersion& AVersion);
TNetXiClass ChoisirLecteurKVO(std::span<const TypeLecteurNetXiKVO> ALecteurs, TNetXiClass ACourante,
                              TNetBase* ANetBase);

}  // namespace kvo
