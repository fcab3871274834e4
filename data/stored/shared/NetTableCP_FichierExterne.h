#pragma once
// The stored external files ("FICHIEREXTERNE"): for each file kept outside
// the base its kind, its path relative to the kind's root, its size and its
// digest, field by field. Unlike the other shared tables it derives straight
// from the single-file stored table. It keeps the in-memory table's
// configuration in step with the base's name, and after reading and after
// writing asks the external-files service (when registered) to finish or to
// forget what an interrupted transaction left pending.
//
// The stored paths are data: this table copies them and opens nothing (the
// in-memory table confines every path to its kind's folder).
#include <QString>
#include <cstdint>

#include "core/persistence/NetXi.h"
#include "data/shared/TableCP_FichierExterne.h"

namespace kvo {

class TNetFichierExterne : public TNetXiMonoFichier {
  KVO_CLASS(TNetFichierExterne, TNetXiMonoFichier)

 public:
  struct TypeNetFichierExterne {
    uint32_t Ident = 0;
    uint32_t Genre = 0;
    QString CheminRelatif;
    int64_t Taille = 0;
    QString Checksum;
    // In this order; a formatter failure raises the bare read / write exception.
    static void Lire(IFormatter* AFormatter, TypeNetFichierExterne& ANet);
    static void Ecrire(IFormatter* AFormatter, const TypeNetFichierExterne& ANet);
  };

  // EInvalidCast when AXi is not the external-file table.
  TNetFichierExterne(TNetBase* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi, QString ANomTable);

  TXiFichierExterne* TableFichierExterne() const { return FTableFichierExterne; }

  void ConfigurationSurCreationBase() override;
  void DeserialiserArticle_(const QByteArray& ANetArticle, void* AXiArticle, IPtr<IErreur>& AErreur,
                            TypeNetCommande ACommande) override;
  void SerialiserArticle_(const void* AXiArticle, QByteArray& ANetArticle, IPtr<IErreur>& AErreur, uint32_t ANumero,
                          bool AFlag) override;
  void LireNetArticle_(IFormatter* AFormatter, QByteArray& ANetArticle) override;
  void EcrireNetArticle_(IFormatter* AFormatter, const QByteArray& ANetArticle) override;

 protected:
  ~TNetFichierExterne() override = default;
  // The configuration for the base's name, then, unless the base is loaded
  // from a stream, the replay of the pending file operations when the file
  // was written by this program's version (version, sub-version, release).
  void FaireApresLectureDonnee(IPtr<IErreur>& AErreur) override;
  // Saved under another name: the configuration for the new name. Unless
  // the base is a non-owning copy, the pending file operations are cleared.
  void FaireApresEcritureDonnee(IPtr<IErreur>& AErreur) override;
  // 24 bytes as the descriptor's size, field by field, no article marker.
  void RemplirInfosArticle(TypeInfosArticle& AInfos) override;

  TXiFichierExterne* FTableFichierExterne;  // not owned
};

}  // namespace kvo
