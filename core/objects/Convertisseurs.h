#pragma once
// Services of the serialisation layer: the converter dictionary through which
// the readers of older file versions pass values to each other (a Cardinal
// translator records which old ident became which new one), the GUID factory,
// and the serialisation context holding the objects deserialised data names.
//
//   dico.AjouterTranslateurCardinal("SuppressionEtablissementVSAvantTavrin");
//   dico.AjouterTranslation("SuppressionEtablissementVSAvantTavrin", 12, 3);
//   dico.Translater("SuppressionEtablissementVSAvantTavrin", 12) == 3;
#include <QHash>
#include <QStringList>

#include "core/objects/Formatter.h"

namespace kvo {

KVO_INTERFACE(ITranslateurCardinal, IInterface, "{5C2E9A17-0B4D-4E61-8F3A-9D7C1B2E6A40}")
  // An old value already present raises EListError "Doublons non autorisés".
  virtual void AjouterTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur) = 0;
  // 0 for 0 and for an old value never recorded.
  virtual uint32_t Translater(uint32_t AAncienneValeur) = 0;
};

KVO_INTERFACE(IConvertisseurPostLecture, IInterface, "{8E41D3B6-2A7F-4C95-B0E8-3F6A1D9C5B27}")
  virtual void TraiterPostLecture() = 0;
};

// Attached: the dictionary that registers it frees it.
class TTranslateurCardinal : public TObjetInterfacable, public ITranslateurCardinal {
  KVO_CLASS(TTranslateurCardinal, TObjetInterfacable)
  KVO_IMPLEMENTS(ITranslateurCardinal)

 public:
  TTranslateurCardinal() : TObjetInterfacable(false) {}
  void AjouterTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur) override;
  // Adds or replaces the pair.
  void AffecterTranslation(uint32_t AAncienneValeur, uint32_t ANouvelleValeur);
  uint32_t Translater(uint32_t AAncienneValeur) override;

 protected:
  ~TTranslateurCardinal() override = default;

 private:
  QHash<uint32_t, uint32_t> FDictionnaire;
};

// Converters by exact name, owned; the names of those with a post-read step
// in registration order.
class TDictionnaireConvertisseurs : public TObject {
  KVO_CLASS(TDictionnaireConvertisseurs, TObject)

 public:
  TDictionnaireConvertisseurs() = default;
  // Takes ownership (also when the name is refused).
  void AjouterTranslateur(const QString& ANom, TObject* ATranslateur);
  void AjouterTranslateurCardinal(const QString& ANom);
  TObject* Get(const QString& ANom) const;
  void AjouterTranslation(const QString& ANom, uint32_t AAncienneValeur, uint32_t ANouvelleValeur);
  uint32_t Translater(const QString& ANom, uint32_t AAncienneValeur);
  void TraiterPostLecture();

 protected:
  ~TDictionnaireConvertisseurs() override;

 private:
  // "Elément introuvable" for an unknown name.
  TObject* Chercher(const QString& ANom) const;
  QHash<QString, TObject*> FConvertisseurs;
  QStringList FListeConvertisseursPostLecture;
};

struct TVHFactoryGUID {
  // The nil GUID when the system's generator fails.
  static TGUID CreateTGUID();
  // 38 characters, braces, upper case.
  static QString CreateGUID();
};

// Detached: freed by its last release. Objects are not owned; interfaces are
// held counted. An absent name raises EListError "Elément introuvable".
class TContexteSerialisation : public TObjetInterfacable, public IContexteSerialisation {
  KVO_CLASS(TContexteSerialisation, TObjetInterfacable)
  KVO_IMPLEMENTS(IContexteSerialisation)

 public:
  TContexteSerialisation() : TObjetInterfacable(true) {}
  TObject* GetObjetConnu(const QString& ANom) override;
  // Nil removes the entry.
  void SetObjetConnu(const QString& ANom, TObject* AObjet) override;
  IPtr<IInterface> GetInterfaceConnue(const QString& ANom) override;
  void SetInterfaceConnue(const QString& ANom, IInterface* AInterface) override;

 protected:
  ~TContexteSerialisation() override = default;

 private:
  QHash<QString, TObject*> FObjetsConnus;
  QHash<QString, IPtr<IInterface>> FInterfacesConnues;
};

}  // namespace kvo
