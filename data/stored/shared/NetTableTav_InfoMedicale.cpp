#include "data/stored/shared/NetTableTav_InfoMedicale.h"

#include "core/persistence/ExceptionsNet.h"
#include "core/rtl/Strings.h"
#include "data/stored/shared/CodecArticleNet.h"

namespace kvo {

const std::array<const char*, 23> cAnciensLibellesInfosMedicales = {
    "Tétanos",  "BCG",     "Hépatite B", "ROR",       "DTPolio",  "Arachide",    "Oeuf",      "Lait",
    "Soja",     "Poisson", "Gluten",     "Fruits à coques", "Crustacés", "Acariens", "Graminées", "Pollens",
    "Aspirine", "Chlore",  "Pénicilline", "Cortisone", "Casher",   "Halâl",       "Végétarien"};

TypeOrigineCreationInfoMedicale OrigineCreationInfoMedicaleAvantTavrin(TypeGenreInfoMedicale ATypeInfo,
                                                                       const QString& ALibelle) {
  const QString libelle = Trim(ALibelle);
  for (std::size_t i = 0; i < cInfosMedicalesStd.size(); ++i)
    if (cInfosMedicalesStd[i].TypeInfo == ATypeInfo &&
        AnsiCompareText(QString::fromUtf8(cAnciensLibellesInfosMedicales[i]), libelle) == 0)
      return cInfosMedicalesStd[i].OrigineCreation;
  return TypeOrigineCreationInfoMedicale::OCIFM_Utilisateur;
}

void TypeNetInfoMedicale::EcrireNetArticle(IFormatter* AFormatter, const TypeInfoMedicale& AArticle) {
  auto verifier = [](int32_t AResultat) {
    if (AResultat < 0) throw EExceptionEcritureFichier();
  };
  verifier(AFormatter->WriteCardinal(AArticle.Ident));
  verifier(AFormatter->WriteCardinal(uint32_t(AArticle.OrigineCreation)));
  verifier(AFormatter->WriteString(AArticle.Libelle));
  verifier(AFormatter->WriteCardinal(uint32_t(AArticle.TypeInfo)));
  verifier(AFormatter->WriteBool(AArticle.Alimentaire));
}

IPtr<IErreur> TypeNetInfoMedicale::LireNetArticle(IFormatter* AFormatter, TypeInfoMedicale& AArticle) {
  auto verifier = [](int32_t AResultat) {
    if (AResultat < 0) throw EExceptionLectureFichier();
  };
  uint32_t origine = 0, genre = 0;
  verifier(AFormatter->ReadCardinal(AArticle.Ident));
  verifier(AFormatter->ReadCardinal(origine));
  verifier(AFormatter->ReadString(AArticle.Libelle));
  verifier(AFormatter->ReadCardinal(genre));
  verifier(AFormatter->ReadBool(AArticle.Alimentaire));
  // Only the low byte counts, as in the files written so far.
  static const QByteArray vide;
  TLecteurArticleNet l(vide, 0, cNomNetInfoMedicale);
  AArticle.OrigineCreation = l.EnumerationDepuisOrdinal<TypeOrigineCreationInfoMedicale>(origine & 0xFF, "OrigineCreation");
  AArticle.TypeInfo = l.EnumerationDepuisOrdinal<TypeGenreInfoMedicale>(genre & 0xFF, "TypeInfo");
  return l.Erreur();
}

IPtr<IErreur> TypeNetInfoMedicaleQRNAvant11_0_0::Deserialiser(const QByteArray& ANet, TypeInfoMedicale& AArticle,
                                                              TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetInfoMedicale);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Libelle = l.TexteAnsi(OffsetLibelle, 50, "Libelle");
  AArticle.TypeInfo = l.Enumeration<TypeGenreInfoMedicale>(OffsetTypeInfo, "TypeInfo");
  AArticle.Alimentaire = l.Booleen(OffsetAlimentaire);
  // A kind beyond the three is no built-in row's.
  AArticle.OrigineCreation = l.Octet(OffsetTypeInfo) > EnumTraits<TypeGenreInfoMedicale>::High
                                 ? TypeOrigineCreationInfoMedicale::OCIFM_Utilisateur
                                 : OrigineCreationInfoMedicaleAvantTavrin(AArticle.TypeInfo, AArticle.Libelle);
  return l.Erreur();
}

IPtr<IErreur> TypeNetInfoMedicaleQRNAvant12_0_0::Deserialiser(const QByteArray& ANet, TypeInfoMedicale& AArticle,
                                                              TypeNetCommande) {
  TLecteurArticleNet l(ANet, Taille, cNomNetInfoMedicale);
  AArticle.Ident = l.Cardinal(OffsetIdent);
  AArticle.Libelle = l.TexteLarge(OffsetLibelle, 50, "Libelle");
  AArticle.TypeInfo = l.Enumeration<TypeGenreInfoMedicale>(OffsetTypeInfo, "TypeInfo");
  AArticle.Alimentaire = l.Booleen(OffsetAlimentaire);
  // A kind beyond the three is no built-in row's.
  AArticle.OrigineCreation = l.Octet(OffsetTypeInfo) > EnumTraits<TypeGenreInfoMedicale>::High
                                 ? TypeOrigineCreationInfoMedicale::OCIFM_Utilisateur
                                 : OrigineCreationInfoMedicaleAvantTavrin(AArticle.TypeInfo, AArticle.Libelle);
  return l.Erreur();
}

}  // namespace kvo
