#pragma once
// The orientation opinions, free labels, unique (case ignored); six examples
// are put back by the stored table whenever they are missing.
#include <QString>
#include <QStringList>
#include <cstdint>

#include "data/shared/FamilleTablesTav.h"
#include "data/shared/Type_ChaineCourte.h"

namespace kvo {

struct TypeAvisOrientation {
  uint32_t Ident;
  QString Libelle;
};
KVO_ARTICLE(TableTav_AvisOrientation, TypeAvisOrientation, KVO_FIELD(Ident), KVO_FIELD(Libelle))

class TXiAvisOrientation_Base : public TXiClientServeur<TypeAvisOrientation> {
  KVO_CLASS(TXiAvisOrientation_Base, TXiClientServeur<TypeAvisOrientation>)

 public:
  TXiAvisOrientation_Base() { FIndexParLibelle = CreerIndex(true, {"Libelle"}, 2); }
  TIndexComparaison<TypeAvisOrientation>* IndexParLibelle() const { return FIndexParLibelle; }
  uint32_t NumeroArticleDeLibelle(const QString& ALibelle) {
    TypeAvisOrientation m{};
    m.Libelle = ALibelle;
    return FIndexParLibelle->TrouverNumero(m);
  }

 protected:
  ~TXiAvisOrientation_Base() override = default;
  TIndexComparaison<TypeAvisOrientation>* FIndexParLibelle;
};

class TXiAvisOrientation : public TXiAvisOrientation_Base {
  KVO_CLASS(TXiAvisOrientation, TXiAvisOrientation_Base)

 public:
  static TXiAvisOrientation* CreerTableIndexee() { return Create<TXiAvisOrientation>(); }
  // The example opinions, in the order the stored table ensures them.
  static QStringList AvisExemples();

 protected:
  ~TXiAvisOrientation() override = default;
};

}  // namespace kvo
