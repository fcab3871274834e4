#include "app/services/DeclarationService.h"

#include <cstring>

#include "core/rtl/LittleEndian.h"

namespace kvo {

namespace {

using TOctets = TValeurParametre::TOctets;
using TListe = TValeurParametre::TListe;

// Kinds held as their bytes.
bool GenreBrut(TTypeKind AGenre) {
  switch (AGenre) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkChar:
    case TTypeKind::tkWChar:
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkInt64:
    case TTypeKind::tkFloat:
    case TTypeKind::tkSet: return true;
    default: return false;
  }
}

bool EstGere(const TTypeInfo* AInfo) {
  switch (AInfo->Kind) {
    case TTypeKind::tkUString:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString:
    case TTypeKind::tkDynArray:
    case TTypeKind::tkInterface:
    case TTypeKind::tkVariant: return true;
    case TTypeKind::tkRecord:
      for (const TFieldInfo& f : AInfo->Fields)
        if (EstGere(f.Type)) return true;
      return false;
    case TTypeKind::tkArray: return AInfo->ElemType && EstGere(AInfo->ElemType);
    default: return false;
  }
}

// The bytes a record field spans: up to the next field, the last up to the
// record's end.
int32_t TailleChamp(const TTypeInfo* ARecord, std::size_t AIndice) {
  const int32_t fin = AIndice + 1 < ARecord->Fields.size() ? ARecord->Fields[AIndice + 1].Offset : ARecord->Size;
  return fin - ARecord->Fields[AIndice].Offset;
}

// What the memory conversions and the serialisers agree on for a value of
// this type information: supported, plain bytes of the field, or neither.
enum class TForme { Supportee, Octets, Aucune };

TForme FormeDe(const TTypeInfo* AInfo);

bool RecordSupporte(const TTypeInfo* AInfo) {
  for (const TFieldInfo& f : AInfo->Fields)
    if (FormeDe(f.Type) == TForme::Aucune) return false;
  return true;
}

TForme FormeDe(const TTypeInfo* AInfo) {
  if (GenreBrut(AInfo->Kind) || AInfo->Kind == TTypeKind::tkUString) return TForme::Supportee;
  if (AInfo->Kind == TTypeKind::tkRecord)
    return AInfo->Fields.empty() || RecordSupporte(AInfo) ? TForme::Supportee : TForme::Aucune;
  if (AInfo->Kind == TTypeKind::tkArray)
    return !AInfo->ElemType || (!EstGere(AInfo->ElemType) && FormeDe(AInfo->ElemType) != TForme::Aucune)
               ? TForme::Supportee
               : TForme::Aucune;
  return EstGere(AInfo) ? TForme::Aucune : TForme::Octets;
}

void OctetsDepuisMemoire(const void* AMemoire, int32_t ATaille, TValeurParametre& AValeur) {
  TOctets& o = AValeur.Comme<TOctets>();
  o.resize(ATaille);
  std::memcpy(o.data(), AMemoire, std::size_t(ATaille));
}

void MemoireDepuisOctets(const TValeurParametre& AValeur, int32_t ATaille, void* AMemoire, const char* ANomType) {
  if (AValeur.EstVide()) {
    std::memset(AMemoire, 0, std::size_t(ATaille));
    return;
  }
  const TOctets* o = AValeur.Si<TOctets>();
  if (!o || o->size() != ATaille) LeverValeurIncorrecte(ANomType);
  std::memcpy(AMemoire, o->data(), std::size_t(ATaille));
}

void InitialiserElements(TSerialisateurParametreTableau* ATableau, const QString& AChemin,
                         IPtr<ISerialisateurParametre> AElements) {
  TInfoParametreServiceInvocable* e = ATableau->SousParametreElements();
  e->FNomComplet = AChemin + QStringLiteral(".Elements");
  e->FSerialisateur = std::move(AElements);
}

IPtr<ISerialisateurParametre> SerialiseurPourInfo(const TTypeInfo* AInfo, const QString& AChemin);

// An element or field without serialiser of its own: its bytes when it is
// plain memory.
IPtr<ISerialisateurParametre> SerialiseurOuOctets(const TTypeInfo* AInfo, int32_t ATaille, const QString& AChemin) {
  if (IPtr<ISerialisateurParametre> s = SerialiseurPourInfo(AInfo, AChemin)) return s;
  if (FormeDe(AInfo) == TForme::Octets) return IPtr<ISerialisateurParametre>(TSerialisateurParametreRaw::Creer(ATaille));
  return {};
}

IPtr<ISerialisateurParametre> SerialiseurPourInfo(const TTypeInfo* AInfo, const QString& AChemin) {
  if (GenreBrut(AInfo->Kind)) return IPtr<ISerialisateurParametre>(TSerialisateurParametreRaw::Creer(AInfo->Size));
  switch (AInfo->Kind) {
    case TTypeKind::tkUString: return IPtr<ISerialisateurParametre>(Create<TSerialisateurParametreString>());
    case TTypeKind::tkRecord: {
      if (AInfo->Fields.empty()) return IPtr<ISerialisateurParametre>(TSerialisateurParametreRaw::Creer(AInfo->Size));
      if (!RecordSupporte(AInfo)) return {};
      IPtr<ISerialisateurParametre> garde;
      TSerialisateurParametreRecord* r = TSerialisateurParametreRecord::Creer(AInfo->Size);
      garde = r;
      TListeInfoParametresServiceInvocable* champs = r->InfoChamps();
      champs->SetNombre(int32_t(AInfo->Fields.size()));
      for (std::size_t i = 0; i < AInfo->Fields.size(); ++i) {
        const TFieldInfo& f = AInfo->Fields[i];
        TInfoParametreServiceInvocable* c = champs->Info(int32_t(i));
        c->FNom = QString::fromLatin1(f.Name);
        c->FNomComplet = AChemin + u'.' + c->FNom;
        c->FOffset = f.Offset;
        c->FSerialisateur = SerialiseurOuOctets(f.Type, TailleChamp(AInfo, i), c->FNomComplet);
      }
      return garde;
    }
    case TTypeKind::tkArray: {
      if (!AInfo->ElemType) return IPtr<ISerialisateurParametre>(TSerialisateurParametreRaw::Creer(AInfo->Size));
      if (FormeDe(AInfo) == TForme::Aucune) return {};
      TSerialisateurParametreTableauTailleFixe* t = TSerialisateurParametreTableauTailleFixe::Creer(AInfo->NombreElements());
      IPtr<ISerialisateurParametre> garde(t);
      InitialiserElements(t, AChemin,
                          SerialiseurOuOctets(AInfo->ElemType, AInfo->ElemType->Size, AChemin + QStringLiteral(".Elements")));
      return garde;
    }
    default: return {};
  }
}

}  // namespace

void LeverValeurIncorrecte(const char* AAttendu) {
  throw Exception(Format(QStringLiteral("La valeur d'un paramètre n'est pas de type %s"), {AAttendu}));
}

TTypeParametre TypeParametreDepuisInfo(const TTypeInfo* AInfo) {
  TTypeParametre t;
  t.Genre = AInfo->Kind;
  t.Gere = EstGere(AInfo);
  t.Info = AInfo;
  switch (AInfo->Kind) {
    case TTypeKind::tkUString:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString:
    case TTypeKind::tkDynArray:
    case TTypeKind::tkInterface:
    case TTypeKind::tkClass:
    case TTypeKind::tkPointer:
    case TTypeKind::tkClassRef: t.Taille = 4; break;
    default: t.Taille = AInfo->Size; break;
  }
  return t;
}

IPtr<ISerialisateurParametre> CreerSerialiseur(const TTypeParametre* AType, const QString& AChemin) {
  switch (AType->Genre) {
    case TTypeKind::tkDynArray:
    case TTypeKind::tkArray: {
      if (AType->Info) break;  // an array described by its type information
      const QString chemin = AChemin + QStringLiteral(".Elements");
      IPtr<ISerialisateurParametre> elements = CreerSerialiseur(AType->Element, chemin);
      if (!elements) {
        if (AType->Element->Gere) return {};
        elements = TSerialisateurParametreRaw::Creer(AType->Element->Taille);
      }
      TSerialisateurParametreTableau* t;
      if (AType->Genre == TTypeKind::tkDynArray)
        t = Create<TSerialisateurParametreTableauDynamique>();
      else
        t = TSerialisateurParametreTableauTailleFixe::Creer(AType->NombreElements);
      IPtr<ISerialisateurParametre> garde(t);
      InitialiserElements(t, AChemin, std::move(elements));
      return garde;
    }
    case TTypeKind::tkInterface:
      return IPtr<ISerialisateurParametre>(TSerialisateurParametreInterface::Creer(AType->Guid));
    case TTypeKind::tkClass:
      if (!AType->Info) return IPtr<ISerialisateurParametre>(TSerialisateurParametreObject::Creer(AType->Classe));
      break;
    default: break;
  }
  return AType->Info ? SerialiseurPourInfo(AType->Info, AChemin) : IPtr<ISerialisateurParametre>();
}

void ValeurDepuisMemoire(const void* AMemoire, const TTypeInfo* AInfo, TValeurParametre& AValeur) {
  if (AInfo->Kind == TTypeKind::tkFloat && AInfo->Size == 10) {
    const TExtended80 e = TExtended80::DepuisLongDouble(*static_cast<const long double*>(AMemoire));
    TOctets& o = AValeur.Comme<TOctets>();
    o.resize(10);
    std::memcpy(o.data(), e.Octets, 10);
    return;
  }
  if (GenreBrut(AInfo->Kind)) return OctetsDepuisMemoire(AMemoire, AInfo->Size, AValeur);
  const auto* octets = static_cast<const uint8_t*>(AMemoire);
  switch (AInfo->Kind) {
    case TTypeKind::tkUString: AValeur.Comme<QString>() = *static_cast<const QString*>(AMemoire); return;
    case TTypeKind::tkRecord: {
      if (AInfo->Fields.empty()) return OctetsDepuisMemoire(AMemoire, AInfo->Size, AValeur);
      if (!RecordSupporte(AInfo)) break;
      TListe champs(AInfo->Fields.size());
      for (std::size_t i = 0; i < AInfo->Fields.size(); ++i) {
        const TFieldInfo& f = AInfo->Fields[i];
        if (FormeDe(f.Type) == TForme::Octets)
          OctetsDepuisMemoire(octets + f.Offset, TailleChamp(AInfo, i), champs[i]);
        else
          ValeurDepuisMemoire(octets + f.Offset, f.Type, champs[i]);
      }
      AValeur.Comme<TListe>() = std::move(champs);
      return;
    }
    case TTypeKind::tkArray: {
      if (!AInfo->ElemType) return OctetsDepuisMemoire(AMemoire, AInfo->Size, AValeur);
      if (FormeDe(AInfo) == TForme::Aucune) break;
      TListe elements(std::size_t(AInfo->NombreElements()));
      for (std::size_t i = 0; i < elements.size(); ++i)
        ValeurDepuisMemoire(octets + i * std::size_t(AInfo->ElemType->Size), AInfo->ElemType, elements[i]);
      AValeur.Comme<TListe>() = std::move(elements);
      return;
    }
    default: break;
  }
  throw Exception(Format(QStringLiteral("Le type %s n'a pas de sérialiseur"), {AInfo->NomType()}));
}

void MemoireDepuisValeur(const TValeurParametre& AValeur, const TTypeInfo* AInfo, void* AMemoire) {
  if (AInfo->Kind == TTypeKind::tkFloat && AInfo->Size == 10) {
    TExtended80 e;
    MemoireDepuisOctets(AValeur, 10, e.Octets, AInfo->Name);
    *static_cast<long double*>(AMemoire) = e.EnLongDouble();
    return;
  }
  if (AInfo->Kind == TTypeKind::tkEnumeration && AInfo->MaxValue == 1 && AInfo->Size == 1 &&
      std::strcmp(AInfo->Name, "Boolean") == 0) {
    // A Boolean in memory holds 0 or 1, nothing else.
    uint8_t b = 0;
    MemoireDepuisOctets(AValeur, 1, &b, AInfo->Name);
    if (b > 1) LeverValeurIncorrecte(AInfo->Name);
    std::memcpy(AMemoire, &b, 1);
    return;
  }
  if (GenreBrut(AInfo->Kind)) return MemoireDepuisOctets(AValeur, AInfo->Size, AMemoire, AInfo->Name);
  auto* octets = static_cast<uint8_t*>(AMemoire);
  switch (AInfo->Kind) {
    case TTypeKind::tkUString: {
      QString& s = *static_cast<QString*>(AMemoire);
      if (AValeur.EstVide()) {
        s.clear();
        return;
      }
      const QString* v = AValeur.Si<QString>();
      if (!v) LeverValeurIncorrecte(AInfo->Name);
      s = *v;
      return;
    }
    case TTypeKind::tkRecord: {
      if (AInfo->Fields.empty()) return MemoireDepuisOctets(AValeur, AInfo->Size, AMemoire, AInfo->Name);
      if (!RecordSupporte(AInfo)) break;
      const TListe* champs = AValeur.Si<TListe>();
      if (!champs && !AValeur.EstVide()) LeverValeurIncorrecte(AInfo->Name);
      if (champs && champs->size() != AInfo->Fields.size()) LeverValeurIncorrecte(AInfo->Name);
      const TValeurParametre vide;
      for (std::size_t i = 0; i < AInfo->Fields.size(); ++i) {
        const TFieldInfo& f = AInfo->Fields[i];
        const TValeurParametre& v = champs ? (*champs)[i] : vide;
        if (FormeDe(f.Type) == TForme::Octets)
          MemoireDepuisOctets(v, TailleChamp(AInfo, i), octets + f.Offset, f.Type->Name);
        else
          MemoireDepuisValeur(v, f.Type, octets + f.Offset);
      }
      return;
    }
    case TTypeKind::tkArray: {
      if (!AInfo->ElemType) return MemoireDepuisOctets(AValeur, AInfo->Size, AMemoire, AInfo->Name);
      if (FormeDe(AInfo) == TForme::Aucune) break;
      const TListe* elements = AValeur.Si<TListe>();
      const std::size_t n = std::size_t(AInfo->NombreElements());
      if ((!elements && !AValeur.EstVide()) || (elements && elements->size() != n)) LeverValeurIncorrecte(AInfo->Name);
      const TValeurParametre vide;
      for (std::size_t i = 0; i < n; ++i)
        MemoireDepuisValeur(elements ? (*elements)[i] : vide, AInfo->ElemType,
                            octets + i * std::size_t(AInfo->ElemType->Size));
      return;
    }
    default: break;
  }
  throw Exception(Format(QStringLiteral("Le type %s n'a pas de sérialiseur"), {AInfo->NomType()}));
}

}  // namespace kvo
