#include "core/containers/CollectionTransactionnelle.h"

namespace kvo {

TJournalRollback::TJournalRollback() : TAllocateurParBloc(int32_t(sizeof(TypeOpRollback)), 3) {}

TJournalRollback::~TJournalRollback() {
  // The records go with the blocks; the saved item blocks are ours to free.
  for (TOpRollback t = FTransactionCourante; t; t = reinterpret_cast<TOpRollback>(t->Info1)) {
    auto* backup = reinterpret_cast<TOpRollback>(t->Info2);
    if (backup && backup->Info1 != kRestaurationUtilisee) {
      LibererBlocSauve(backup->Info2);
      backup->Info1 = kRestaurationUtilisee;
      --FNbBackups;
    }
  }
}

bool TJournalRollback::AjouterOp(TypeGenreRollback AOp, uintptr_t ANum1, uintptr_t ANum2) {
  if (AOp != TypeGenreRollback::opNewTrans && FTransactionCourante && FTransactionCourante->Info2) return false;
  auto* op = ::new (Allouer()) TypeOpRollback{AOp, ANum1, ANum2, FOp};
  FOp = op;
  if (AOp == TypeGenreRollback::opRestore && FTransactionCourante) {
    FTransactionCourante->Info2 = reinterpret_cast<uintptr_t>(op);
    ++FNbBackups;
  }
  return true;
}

void TJournalRollback::OuvrirTransaction() {
  AjouterOp(TypeGenreRollback::opNewTrans, reinterpret_cast<uintptr_t>(FTransactionCourante), 0);
  FTransactionCourante = FOp;
  ++FNbTrans;
}

bool TJournalRollback::ValiderTransaction() {
  --FNbTrans;
  // The outermost level stays current, so that freeing the journal frees
  // its backup.
  if (FNbTrans == 0) return false;
  TOpRollback trans = FTransactionCourante;
  auto* englobante = reinterpret_cast<TOpRollback>(trans->Info1);
  if (auto* backup = reinterpret_cast<TOpRollback>(trans->Info2)) {
    if (!englobante->Info2) {
      englobante->Info2 = trans->Info2;  // the enclosing level inherits it
    } else {
      LibererBlocSauve(backup->Info2);
      backup->Info1 = kRestaurationUtilisee;
      backup->Info2 = 0;
      --FNbBackups;
    }
    trans->Info2 = 0;
  }
  FTransactionCourante = englobante;
  return true;
}

void LeverAucuneTransaction() {
  throw EListError(QStringLiteral("Aucune transaction ouverte sur la collection"));
}

void LeverListeNonTriee(const char* AClasse) {
  throw ERangeError(QStringLiteral("Liste non triée en argument de %1.AssignSorted").arg(QLatin1StringView(AClasse)));
}

template class TCollection_Transactionnelle<uint32_t>;
template class TListe_Transactionnelle<uint32_t>;
template class TEnsemble_Transactionnel<uint32_t>;

}  // namespace kvo
