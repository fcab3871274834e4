#pragma once
// The stored course labels ("ETIQUETTECOURS", old file ".ECO"): written
// field by field (ident, origin by its 4-byte ordinal, reason, code, the five
// wordings by kind of resource); read from the raw records of files older
// than the shared layer, whose label is recognised as a standard one by its
// translated text or by its reason. The sixteen standard labels are found by
// origin, adopted by reason or created through the service after each
// reading; after a file older than the shared layer, the old labels that
// stood for standard ones are listed for deletion once the base is loaded.
#include <QString>
#include <span>

#include "core/containers/EnsembleCardinal.h"
#include "data/objects/BaseXiTav.h"
#include "data/shared/TableTav_EtiquetteCours.h"
#include "data/stored/shared/NetXiTav.h"

namespace kvo {

struct TypeNetEtiquetteCours {
  static constexpr bool cFixe = false;
  // Ident, origin and seven empty strings.
  static constexpr int32_t cTaille = 4 + 4 + 7 * 4;
  uint32_t Ident = 0;
  TypeOrigineCreationEtiquetteCours OrigineCreation = TypeOrigineCreationEtiquetteCours::OCEC_Utilisateur;
  QString Raison;
  QString Code;
  TypeLibellesEtiquettesParGenre Libelles;
  static void Lire(IFormatter* AFormatter, TypeNetEtiquetteCours& ANet);
  static void Ecrire(IFormatter* AFormatter, const TypeNetEtiquetteCours& ANet);
};

// The older records: an ident, a code and one label text.
template <int32_t ATaille, bool ALarge>
struct TypeNetEtiquetteCoursAncienne {
  static constexpr bool cFixe = true;
  static constexpr int32_t cTaille = ATaille;
  static constexpr int32_t cOffsetLibelle = ALarge ? 4 + 2 + 2 * 2 : 4 + 1 + 2;
  static_assert(cOffsetLibelle + (ALarge ? 2 + 2 * 40 : 1 + 40) == ATaille);
  uint32_t Ident = 0;
  QString Code;
  QString Libelle;
  static void Decoder(const uint8_t* AOctets, TypeNetEtiquetteCoursAncienne& ANet, IPtr<IErreur>& AErreur) {
    ANet.Ident = GetLE<uint32_t>(AOctets);
    ANet.Code = ALarge ? CodecNetTav::LireLarge(AOctets + 4, 2, AErreur, "Code")
                       : CodecNetTav::LireCompte8(AOctets + 4, 2, AErreur, "Code");
    ANet.Libelle = ALarge ? CodecNetTav::LireLarge(AOctets + cOffsetLibelle, 40, AErreur, "Libelle")
                          : CodecNetTav::LireCompte8(AOctets + cOffsetLibelle, 40, AErreur, "Libelle");
  }
};
using TypeNetEtiquetteCoursAvantTavrin = TypeNetEtiquetteCoursAncienne<92, true>;
using TypeNetEtiquetteCoursKVOAvant1500 = TypeNetEtiquetteCoursAncienne<48, false>;
using TypeNetEtiquetteCoursQRNAvant11_0_0 = TypeNetEtiquetteCoursAncienne<48, false>;

// --- conversions of older labels

// Recognition of an old label's text L: the article becomes the user's label
// L (reason and five wordings); when L is the translated text of an old
// standard label, true, and, unless that text stood for a user label, the
// standard origin with its row's reason, code and wordings for teachers,
// classes and rooms (groups and parts of classes keep L). Translations
// missing from the table (empty texts) recognise nothing.
bool ReconnaitreAncienneEtiquetteCours(const QString& ALibelle, TypeEtiquetteCours& AArticle);
// The whole conversion of an old label: recognised by its text, else a user
// label with its old code, made standard when its text is a standard
// reason (case ignored).
void ConvertirAncienneEtiquetteCours(uint32_t AIdent, const QString& ALibelle, const QString& ACode,
                                     TypeEtiquetteCours& AArticle);

// --- stored classes

using TNetEtiquetteCours_Base = TNetXiTavType<TypeEtiquetteCours, TypeNetEtiquetteCours>;

class TNetEtiquetteCours : public TNetEtiquetteCours_Base {
  KVO_CLASS(TNetEtiquetteCours, TNetEtiquetteCours_Base)

 public:
  using TNetEtiquetteCours_Base::TNetEtiquetteCours_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetEtiquetteCours& ANet, TypeEtiquetteCours& AArticle,
                                    TypeNetCommande) override;
  IPtr<IErreur> SerialiserArticle(const TypeEtiquetteCours& AArticle, TypeNetEtiquetteCours& ANet, TypeNetCommande,
                                  uint32_t) override;

  // The old labels of ANetBase's last older file that stood for standard
  // ones, deleted through the label service in ascending order (each number
  // taken out of the list once deleted). The list belongs to that base: the
  // reading of another base never touches it. A failing deletion raises.
  static void SupprimerAnciennesEtiquettesPreExistantesAvantTavrin(TNetBase* ANetBase);
  // That base's list; nil when it read no file older than the shared layer.
  static EnsembleCardinal* AnciennesEtiquettesASupprimer(TNetBase* ANetBase);

 protected:
  ~TNetEtiquetteCours() override = default;
};

template <class R>
class TNetEtiquetteCoursAncienne : public TNetXiTavType<TypeEtiquetteCours, R> {
  using Base = TNetXiTavType<TypeEtiquetteCours, R>;
  KVO_CLASS(TNetEtiquetteCoursAncienne, Base)

 public:
  using Base::Base;
  IPtr<IErreur> DeserialiserArticle(const R& ANet, TypeEtiquetteCours& AArticle, TypeNetCommande) override {
    ConvertirAncienneEtiquetteCours(ANet.Ident, ANet.Libelle, ANet.Code, AArticle);
    return nullptr;
  }

 protected:
  ~TNetEtiquetteCoursAncienne() override = default;
};

#define KVO_NET_ETIQUETTE_COURS_ANCIENNE(Nom)                       \
  using Nom##_Base = TNetEtiquetteCoursAncienne<Type##Nom>;         \
  class T##Nom : public Nom##_Base {                                \
    KVO_CLASS(T##Nom, Nom##_Base)                                   \
                                                                    \
   public:                                                          \
    using Nom##_Base::Nom##_Base;                                   \
                                                                    \
   protected:                                                       \
    ~T##Nom() override = default;                                   \
  };
KVO_NET_ETIQUETTE_COURS_ANCIENNE(NetEtiquetteCoursAvantTavrin)
KVO_NET_ETIQUETTE_COURS_ANCIENNE(NetEtiquetteCoursKVOAvant1500)
KVO_NET_ETIQUETTE_COURS_ANCIENNE(NetEtiquetteCoursQRNAvant11_0_0)
#undef KVO_NET_ETIQUETTE_COURS_ANCIENNE

struct TInstanciateurEtiquetteCours {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  // A file of this product older than 16.0.0.0 or of the grade book older
  // than 12.0.0.0.
  static bool AvantTavrin(TypeProduitVarnholt AProduit, const TypeVersion& AVersion);
  static TNetXi* Instancier(TNetBase* ANetBase);
};

// The sixteen standard labels: found by origin (their reason given back when
// a user changed it), else a label of that reason is used as it is, else
// created; their numbers recorded as the table's standard labels.
class TGestionnaireArticlesInitiauxEtiquetteCours : public TGestionnaireArticlesInitiauxTavrin {
  KVO_CLASS(TGestionnaireArticlesInitiauxEtiquetteCours, TGestionnaireArticlesInitiauxTavrin)

 public:
  using TGestionnaireArticlesInitiauxTavrin::TGestionnaireArticlesInitiauxTavrin;
  void GererArticlesPreExistants(bool AChercherSeulement) override;

 protected:
  ~TGestionnaireArticlesInitiauxEtiquetteCours() override = default;
};

// After a file older than the shared layer: the user labels whose reason is
// an old standard text go into the base's list of labels to delete, then the
// standard labels as above.
class TGestionnaireArticlesInitiauxEtiquetteCoursAvantTavrin : public TGestionnaireArticlesInitiauxEtiquetteCours {
  KVO_CLASS(TGestionnaireArticlesInitiauxEtiquetteCoursAvantTavrin, TGestionnaireArticlesInitiauxEtiquetteCours)

 public:
  // ANetBase: the stored base whose converter dictionary holds the list.
  TGestionnaireArticlesInitiauxEtiquetteCoursAvantTavrin(TBaseXi* ABaseXi, TNetBase* ANetBase)
      : TGestionnaireArticlesInitiauxEtiquetteCours(ABaseXi), FNetBase(ANetBase) {}
  void GererArticlesPreExistants(bool AChercherSeulement) override;

 protected:
  ~TGestionnaireArticlesInitiauxEtiquetteCoursAvantTavrin() override = default;

 private:
  TNetBase* FNetBase;  // not owned: it owns the table that holds this manager
};

}  // namespace kvo
