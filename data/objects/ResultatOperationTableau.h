#pragma once
// The result of one operation applied to a list of articles of one table:
// how many succeeded, which failed, which were cancelled, and as children
// the single results that carried something. It stops the batch at the
// first failure by raising itself, or lets it run on, as the option says.
// It travels as any result, the articles named by their idents in the
// stored table named after the inherited fields:
//
//   string (stored table's name), i32 successes, i32 n, n x u32 idents of
//   failures, i32 m, m x u32 idents of cancellations
//
//   TResultatOperationTableau* r = Create<TResultatOperationTableau>();
//   r->FTableXi = table;
//   for (uint32_t n : numeros) r->GererResultat(operation(n), n, OOT_ContinuerSiErreur);
//   IPtr<IResultat> sortie;
//   if (!r->Renseigner(sortie, option)) r->Free();
#include <cstdint>

#include "core/containers/ArrayOfNumero.h"
#include "core/objects/Resultat.h"
#include "core/tables/XiClientServeur.h"

namespace kvo {

KVO_ENUM(TypeOptionOperationTableau, uint8_t, OOT_AnnulerSiErreur, OOT_ContinuerSiErreur,
         OOT_ContinuerSiErreurRetourSucces)

KVO_INTERFACE(IResultatOperationTableau, IResultat, "{936599E3-72BD-4AD9-BECD-C4E00036497F}")
  virtual int32_t GetNombreSucces() = 0;
  virtual TArrayOfNumero* GetEchecs() = 0;
  virtual TArrayOfNumero* GetAnnulations() = 0;
};

class TResultatOperationTableau : public TResultat, public virtual IResultatOperationTableau {
  KVO_CLASS_SERIALISABLE(TResultatOperationTableau, TResultat)
  KVO_IMPLEMENTS(IResultatOperationTableau)

 public:
  explicit TResultatOperationTableau(bool ADetacher = true);
  static TObject* CreerVirtuel(bool ADetacher) { return Create<TResultatOperationTableau>(ADetacher); }

  // At least one failure.
  bool GetEstUneErreur() override;
  // No success, a cancellation, and every failure also cancelled.
  bool GetEstAnnulation() override;

  int32_t GetNombreSucces() override { return FNombreSucces; }
  TArrayOfNumero* GetEchecs() override { return FEchecs.get(); }
  TArrayOfNumero* GetAnnulations() override { return FAnnulations.get(); }

  void DeclarerSucces(uint32_t) { ++FNombreSucces; }
  void DeclarerEchec(uint32_t ANumero) { FEchecs->AjouterElement(ANumero); }
  void DeclarerAnnulation(uint32_t ANumero) { FAnnulations->AjouterElement(ANumero); }

  // The outcome of one article: nil is a success; a result that is neither
  // an error nor a cancellation too (kept as a child); a cancellation and an
  // error are recorded, and an error raises this result (EResultat) under
  // OOT_AnnulerSiErreur. True for a success.
  bool GererResultat(IPtr<IResultat> AResultat, uint32_t ANumero, TypeOptionOperationTableau AOption);
  // The result an EResultat carries, else an error with its message; true.
  bool GererException(const Exception& AException, uint32_t ANumero, TypeOptionOperationTableau AOption);
  // Hands this result out under OOT_ContinuerSiErreurRetourSucces or when
  // it has children (true); otherwise ARresultat stays nil, false, and the
  // caller frees this object.
  bool Renseigner(IPtr<IResultat>& AResultat, TypeOptionOperationTableau AOption);

  void SerialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;
  // The stored table is found by name in the formatter's context; a name
  // that is not a stored table's, a count beyond the bytes left or an
  // ident without article stops the reading (EExceptionLectureFichier).
  void DeserialiserTout(IFormatter* AFormatter, TFormatSerialisation AFormat) override;

  TXiClientServeur_* FTableXi = nullptr;   // not owned

 protected:
  ~TResultatOperationTableau() override = default;

 private:
  int32_t FNombreSucces = 0;
  Owned<TArrayOfNumero> FEchecs;
  Owned<TArrayOfNumero> FAnnulations;
};

// The failed numbers of a batch result; empty for nil or another result.
std::vector<uint32_t> NumerosEnEchecDuResultat(IResultat* AResultat);

void InitialiserModule_ResultatOperationTableau();

}  // namespace kvo
