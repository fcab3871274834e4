#pragma once
// The application singletons found in the extension registry: the
// application information (its version, which is the writing version of
// every base, and the text of a version) and the event journals. The
// application layer registers them at start-up; either may be missing: the
// accessors then answer nil and callers go on without them.
//
//   TypeVersion v;
//   if (IPtr<IInformationApplication> i = GetInformationApplication()) v = i->GetVersion();
//   if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
//     j->EcrireEvenement("Base", TraduireCle("Anomalie"), 1, detail, description);
#include <QString>
#include <cstdint>

#include "core/objects/DictionnaireExtensions.h"
#include "core/objects/Version.h"
#include "core/rtl/Enums.h"
#include "core/rtl/Interface.h"

namespace kvo {

// The running product, its ten operations in order.
KVO_INTERFACE(IInformationApplication, IInterface, "{BA438C2C-D1FB-4457-82B3-52BF1C57E4E1}")
  virtual TypeVersion GetVersion() = 0;
  virtual QString GetNomProduit() = 0;
  virtual QString GetNomApplication() = 0;
  // The product name in the titles of messages.
  virtual QString GetNomKvoMessage() = 0;
  // The version's application name when it has one (else ALibelleForce when
  // given), a blank, then its first ANiveau numbers joined by ".".
  virtual QString NumeroVersionEnChaine(const TypeVersion& AVersion, int ANiveau, const QString& ALibelleForce) = 0;
  virtual QString GetIDNomProduit() = 0;
  virtual QString GetIDNomComposant() = 0;
  virtual QString GetNomLogicielMajFtp() = 0;
  virtual QString GetMillesime() = 0;
  virtual QString GetLangueMaj() = 0;
};

KVO_ENUM(TypeGenreJournalEvenement, uint8_t, GJE_HTML, GJE_Windows)

// One journal.
KVO_INTERFACE(IJournalEvenements, IInterface, "{BE4C30A3-9420-45EA-9283-8518D5A630CE}")
  virtual void EcrireEvenement(const QString& ACategorie, const QString& APriorite, uint32_t ANiveau,
                               const QString& ADetail, const QString& ADescription) = 0;
  virtual void DeclarerCategorie(const QString& AIdent, const QString& ANom, uint32_t ANiveauActivation,
                                 uint32_t ANiveauActivationMax, bool AObligatoire, const QString& ADescription) = 0;
  virtual void Afficher() = 0;
  virtual void ModifierNiveauActivation(const QString& ACategorie, uint32_t ANiveau) = 0;
};

// A journal kept in a file.
KVO_INTERFACE(IJournalEvenementsFichier, IJournalEvenements, "{EA277627-289A-4434-93DA-8AB7513BAA7A}")
  virtual QString NomFichier() = 0;
};

// The application's journals: an event goes to each journal that exists and
// is active. Priorities are the translated texts of "Informations",
// "Avertissement", "SuccesSecurite", "EchecSecurite", "Anomalie", or empty.
KVO_INTERFACE(IJournauxEvenements, IInterface, "{1BDF5D05-4FA1-4F53-8A36-8E61D8EABA88}")
  virtual void CreerJournaux() = 0;
  virtual void EcrireEvenement(const QString& ACategorie, const QString& APriorite, uint32_t ANiveau,
                               const QString& ADetail, const QString& ADescription) = 0;
  virtual void DeclarerCategorie(const QString& AIdent, const QString& ANom, uint32_t ANiveauActivation,
                                 uint32_t ANiveauActivationMax, bool AObligatoire, const QString& ADescription) = 0;
  virtual void ModifierNiveauActivation(const QString& ACategorie, uint32_t ANiveau) = 0;
  virtual void ActiverJournal(TypeGenreJournalEvenement AGenre, bool AActif) = 0;
  virtual IPtr<IJournalEvenements> AccederJournal(TypeGenreJournalEvenement AGenre) = 0;
  // The file of a journal that has one; empty otherwise.
  virtual QString NomFichierJournal(TypeGenreJournalEvenement AGenre) = 0;
  virtual void AfficherJournal(TypeGenreJournalEvenement AGenre) = 0;
};

inline IPtr<IInformationApplication> GetInformationApplication() { return ExtensionDe<IInformationApplication>(); }
inline IPtr<IJournauxEvenements> GetJournauxEvenements() { return ExtensionDe<IJournauxEvenements>(); }

// The text NumeroVersionEnChaine gives, for the implementations and for the
// callers that find no application information.
QString NumeroVersionEnChaineStandard(const TypeVersion& AVersion, int ANiveau, const QString& ALibelleForce);

}  // namespace kvo
