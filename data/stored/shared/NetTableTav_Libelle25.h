#pragma once
// The three layouts shared by the small label tables of the staff (teacher
// functions, grades, establishment kinds): {Ident, OrigineCreation, Libelle
// of 25}. The current record is 57 bytes; files of this product before
// 16.0.0.0 hold 56 bytes without origin, before 14.0.99.0 32 bytes with an
// 8-bit label; the origin of an older article comes from its label.
#include <QByteArray>
#include <QString>
#include <span>

#include "core/objects/Resultat.h"
#include "core/persistence/NetDonnee.h"
#include "core/rtl/Strings.h"
#include "data/stored/shared/CodecArticleNet.h"
#include "data/stored/shared/ProxyServiceTav.h"

namespace kvo {

// A label an older file's article is recognised by, and the origin it gives.
template <class E>
struct TypeLibelleOrigine {
  const char* Libelle;
  E OrigineCreation;
};

// The origin of the first row whose label equals ALibelle, case ignored,
// untrimmed; the user's (0) when none does.
template <class E>
E OrigineDeLibelle(std::span<const TypeLibelleOrigine<E>> ARangees, const QString& ALibelle) {
  for (const TypeLibelleOrigine<E>& r : ARangees)
    if (AnsiCompareText(QString::fromUtf8(r.Libelle), ALibelle) == 0) return r.OrigineCreation;
  return EnumTraits<E>::DepuisOrd(0);
}

// The layouts of a table of T (a record {Ident, OrigineCreation, Libelle}).
template <class T>
struct TCodecLibelle25 {
  using E = decltype(T::OrigineCreation);

  static constexpr int32_t Taille = 57;
  static constexpr int32_t OffsetIdent = 0, OffsetOrigineCreation = 4, OffsetLibelle = 5;
  static constexpr int32_t TailleKVOAvant1600 = 56, OffsetLibelleKVOAvant1600 = 4;
  static constexpr int32_t TailleKVOAvant1500 = 32, OffsetLibelleKVOAvant1500 = 4;

  static IPtr<IErreur> Deserialiser(const char* ANomTable, const QByteArray& ANet, T& AArticle) {
    TLecteurArticleNet l(ANet, Taille, ANomTable);
    AArticle.Ident = l.Cardinal(OffsetIdent);
    AArticle.OrigineCreation = l.template Enumeration<E>(OffsetOrigineCreation, "OrigineCreation");
    AArticle.Libelle = l.template ChaineLarge<25>(OffsetLibelle, "Libelle");
    return l.Erreur();
  }
  static void Serialiser(const T& AArticle, QByteArray& ANet) {
    TEcrivainArticleNet e(Taille);
    e.Cardinal(OffsetIdent, AArticle.Ident);
    e.Enumeration(OffsetOrigineCreation, AArticle.OrigineCreation);
    e.ChaineLarge(OffsetLibelle, AArticle.Libelle);
    ANet = e.Octets();
  }
  static IPtr<IErreur> DeserialiserKVOAvant1600(const char* ANomTable, const QByteArray& ANet, T& AArticle,
                                                std::span<const TypeLibelleOrigine<E>> ARangees) {
    TLecteurArticleNet l(ANet, TailleKVOAvant1600, ANomTable);
    AArticle.Ident = l.Cardinal(OffsetIdent);
    AArticle.Libelle = l.template ChaineLarge<25>(OffsetLibelleKVOAvant1600, "Libelle");
    AArticle.OrigineCreation = OrigineDeLibelle<E>(ARangees, AArticle.Libelle.EnChaine());
    return l.Erreur();
  }
  static IPtr<IErreur> DeserialiserKVOAvant1500(const char* ANomTable, const QByteArray& ANet, T& AArticle,
                                                std::span<const TypeLibelleOrigine<E>> ARangees) {
    TLecteurArticleNet l(ANet, TailleKVOAvant1500, ANomTable);
    AArticle.Ident = l.Cardinal(OffsetIdent);
    AArticle.Libelle = l.template ChaineAnsi<25>(OffsetLibelleKVOAvant1500, 25, "Libelle");
    AArticle.OrigineCreation = OrigineDeLibelle<E>(ARangees, AArticle.Libelle.EnChaine());
    return l.Erreur();
  }
};

// The three layouts of T as the raw layouts of NetXiTavBrut.h, for a table
// stored under ANomTable whose older articles take their origin from the
// labels ALibelles gives (read when the article is, so that a country's
// labels are the edition's at that moment).
template <class T, const char* ANomTable>
struct TypeNetLibelle25 {
  static constexpr int32_t Taille = TCodecLibelle25<T>::Taille;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, T& AArticle, TypeNetCommande) {
    return TCodecLibelle25<T>::Deserialiser(ANomTable, ANet, AArticle);
  }
  static void Serialiser(const T& AArticle, QByteArray& ANet, TypeNetCommande) {
    TCodecLibelle25<T>::Serialiser(AArticle, ANet);
  }
};
template <class T, const char* ANomTable,
          std::span<const TypeLibelleOrigine<decltype(T::OrigineCreation)>> (*ALibelles)()>
struct TypeNetLibelle25KVOAvant1600 {
  static constexpr int32_t Taille = TCodecLibelle25<T>::TailleKVOAvant1600;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, T& AArticle, TypeNetCommande) {
    return TCodecLibelle25<T>::DeserialiserKVOAvant1600(ANomTable, ANet, AArticle, ALibelles());
  }
};
template <class T, const char* ANomTable,
          std::span<const TypeLibelleOrigine<decltype(T::OrigineCreation)>> (*ALibelles)()>
struct TypeNetLibelle25KVOAvant1500 {
  static constexpr int32_t Taille = TCodecLibelle25<T>::TailleKVOAvant1500;
  static IPtr<IErreur> Deserialiser(const QByteArray& ANet, T& AArticle, TypeNetCommande) {
    return TCodecLibelle25<T>::DeserialiserKVOAvant1500(ANomTable, ANet, AArticle, ALibelles());
  }
};

}  // namespace kvo

namespace kvo {

// The built-in article of origin AOrigine of a table whose service creates
// an article by ACreer (which gives the number created, or raises): found
// by its origin, else adopted by its label (as the label field holds it),
// else created unless AChercherSeulement; one adopted or created takes the
// origin by a direct write, also when only searching. 0 when none; nothing
// is raised.
template <class Xi, class FCreer>
uint32_t TrouverOuAdopterPreExistantPar(Xi* ATable, decltype(Xi::TTypeArticle::OrigineCreation) AOrigine,
                                        const QString& ALibelle, bool AChercherSeulement, FCreer&& ACreer) {
  using T = typename Xi::TTypeArticle;
  if (const uint32_t n = ATable->NumeroArticleDOrigineCreationSaufUtilisateur(AOrigine)) return n;
  uint32_t numero = ATable->NumeroArticleDeLibelle(decltype(T::Libelle)(ALibelle));
  if (!numero && !AChercherSeulement) {
    try {
      numero = ACreer();
    } catch (...) {
      numero = 0;
    }
  }
  if (!numero) return 0;
  try {
    T a = ATable->Get(numero);
    a.OrigineCreation = AOrigine;
    ATable->ModifierCS(numero, a);
  } catch (...) {
    // the article keeps the user's origin
  }
  return numero;
}

// The built-in article of origin AOrigine of a table of labelled articles
// (grades, establishment kinds, levels): found by its origin; else the
// article labelled ALibelle (as the label field holds it: a short string
// cuts it), else (unless AChercherSeulement) one created by the service's Creer;
// an article so found or created takes the origin by a direct write, also
// when only searching. 0 when none; nothing is raised.
template <class Xi, class S>
uint32_t TrouverOuAdopterPreExistant(Xi* ATable, TListeProxiesServicesInvocables* AListeProxies,
                                     decltype(Xi::TTypeArticle::OrigineCreation) AOrigine, const QString& ALibelle,
                                     bool AChercherSeulement) {
  return TrouverOuAdopterPreExistantPar(ATable, AOrigine, ALibelle, AChercherSeulement, [&] {
    IPtr<S> service;
    ProxyServiceTav(AListeProxies, service);
    uint32_t numero = 0;
    service->Creer(ALibelle, numero);
    return numero;
  });
}

}  // namespace kvo
