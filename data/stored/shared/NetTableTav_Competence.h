#pragma once
// The stored competences ("COMPETENCE", old file ".COP", in files from
// 10.0.0.0): ident, element, order, reference code, label, national code and
// whether it is optional, field by field; the element is a mandatory
// reference. Grade-book files before 11.0.0 gave no national code: their
// reader finds it from the competence's label through the converter
// registered as "CompetenceAvantQrn11".
#include <QHash>
#include <QString>
#include <span>

#include "core/objects/Convertisseurs.h"
#include "data/objects/BaseXiTav.h"
#include "data/stored/shared/NetTableTav_ElementPilierDeCompetence.h"
#include "data/stored/shared/NetXiTav.h"
#include "data/shared/TableTav_Competence.h"

namespace kvo {

inline constexpr const char cNomConvertisseurLibelleCompetence[] = "CompetenceAvantQrn11";

struct TypeNetCompetence {
  static constexpr bool cFixe = false;
  static constexpr int32_t cTaille = 25;
  uint32_t Ident = 0;
  uint32_t IdentElementPilierDeCompetence = 0;
  int32_t Ordre = 0;
  QString CodeReference;
  QString Libelle;
  QString IDCompetence;
  bool Optionnel = false;
  static void Lire(IFormatter* AFormatter, TypeNetCompetence& ANet);
  static void Ecrire(IFormatter* AFormatter, const TypeNetCompetence& ANet);
};

// The element's ident to its number (mandatory, no default); a warning of
// the article for 0 or an unknown one.
uint32_t NumeroElementPilierDeCompetenceDepuisIdent(TBaseXiTav* ABaseXiTav, uint32_t AIdentElement,
                                                    IPtr<IErreur>& AErreur);

using TNetCompetence_Base = TNetXiTavType<TypeCompetence, TypeNetCompetence>;

class TNetCompetence : public TNetCompetence_Base {
  KVO_CLASS(TNetCompetence, TNetCompetence_Base)

 public:
  using TNetCompetence_Base::TNetCompetence_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetCompetence& ANet, TypeCompetence& AArticle,
                                    TypeNetCommande) override;
  IPtr<IErreur> SerialiserArticle(const TypeCompetence& AArticle, TypeNetCompetence& ANet, TypeNetCommande,
                                  uint32_t) override;

 protected:
  ~TNetCompetence() override = default;
};

// The grade book's raw record before 11.0.0: the element's ident is IdentPere.
using TypeNetCompetenceQRNAvant11_0_0 = TypeNetCompetenceQRNAncienne<28, false>;

// The label is the text of its ident, the national code and the optional
// flag those of the label in the converter "CompetenceAvantQrn11": a label
// it does not know raises "ID INVALID " + the label, which leaves that
// competence out with its message as the article's error.
using TNetCompetenceQRNAvant11_0_0_Base = TNetXiTavType<TypeCompetence, TypeNetCompetenceQRNAvant11_0_0>;

class TNetCompetenceQRNAvant11_0_0 : public TNetCompetenceQRNAvant11_0_0_Base {
  KVO_CLASS(TNetCompetenceQRNAvant11_0_0, TNetCompetenceQRNAvant11_0_0_Base)

 public:
  using TNetCompetenceQRNAvant11_0_0_Base::TNetCompetenceQRNAvant11_0_0_Base;
  IPtr<IErreur> DeserialiserArticle(const TypeNetCompetenceQRNAvant11_0_0& ANet, TypeCompetence& AArticle,
                                    TypeNetCommande) override;

 protected:
  ~TNetCompetenceQRNAvant11_0_0() override = default;
};

// The national code and the optional flag of each label the older grade
// book gave its competences (79 labels, compared exactly: typographic
// apostrophes, ellipses and doubled blanks included). Registered in a
// converter dictionary, which owns it; its Cardinal translation is unused.
class TConvertisseurLibelleCompetence : public TTranslateurCardinal {
  KVO_CLASS(TConvertisseurLibelleCompetence, TTranslateurCardinal)

 public:
  struct TOptionalKey {
    QString Libelle;  // the national code
    bool Optionnel = false;
  };

  TConvertisseurLibelleCompetence();
  // Both raise Exception "ID INVALID " + the label for a label not in the table.
  QString GetCorrespondanceLibelleIdCompetence(const QString& AOldLibelle) const;
  bool GetCorrespondanceLibelleOptionnel(const QString& AOldLibelle) const;

 protected:
  ~TConvertisseurLibelleCompetence() override = default;

 private:
  const TOptionalKey& Correspondance(const QString& AOldLibelle) const;
  QHash<QString, TOptionalKey> FCorrespondances;
};

// Reads older files with the first row that holds; registers "COMPETENCE"
// (old file ".COP"), created with 10.0.0.0, and the label converter for
// grade-book files before 11.0.0 when the base has a converter dictionary.
struct TInstanciateurCompetence {
  static std::span<const TypeLecteurNetXi> Lecteurs();
  static TNetXi* Instancier(TNetBase* ANetBase);
};

}  // namespace kvo
