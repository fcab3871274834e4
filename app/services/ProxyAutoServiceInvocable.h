#pragma once
// The automatic proxy: its method and parameter descriptors come from the
// interface's declaration (DeclarationService.h), a serialiser chosen for
// every parameter by its type. A service then only names the parameters
// whose values are article numbers, which need a serialiser bound to a table:
//
//   TProxyAutoServiceInvocable* p = RecenserProxyAuto<IServiceSalles>(2);   // in DefinirProxies
//   p->DeclarerParametreNumeroArticle("Creer", "ANumeroCree", salles);
//   p->DeclarerParametreNumeroArticle("SupprimerTableau", "ATableauSalles.Elements", salles);
//
// Sizes, offsets and modes follow the 32-bit rules of the original calling
// convention (register result unless a record or set over 4 bytes, an
// interface or a finalised type; const over 4 bytes by reference; safecall
// "HResult" first); they are descriptive.
#include "app/services/DeclarationService.h"

namespace kvo {

class TProxyAutoServiceInvocable : public TProxyGeneriqueServiceInvocable {
  KVO_CLASS_SERIALISABLE(TProxyAutoServiceInvocable, TProxyGeneriqueServiceInvocable)

 public:
  explicit TProxyAutoServiceInvocable(bool ADetacher = true) : TProxyGeneriqueServiceInvocable(ADetacher) {}

  // A detached proxy of I, loaded; nothing references it yet.
  template <class I>
  static TProxyAutoServiceInvocable* Creer() {
    auto* p = Create<TProxyAutoServiceInvocable>(true);
    IPtr<IInterface> garde(static_cast<IProxyServiceInvocable*>(p));
    p->ChargerDepuisDeclaration(DeclarationService<I>());
    garde.Detacher();
    p->RelacherSansLiberer();
    return p;
  }

  // Fills the descriptors (service GUID and name included), builds the
  // client stub and declares the serialisable classes met as parameters.
  IPtr<IInterface> ChargerDepuisDeclaration(const TDeclarationService& ADeclaration);

  // The parameter of that path (its name, "Nom.Elements" for an array's
  // elements, "Nom.Champ" for a record field) in the method of that name
  // gets a serialiser bound to the table. An unknown method or path raises.
  void DeclarerParametreNumeroArticle(const QString& ANomMethode, const QString& AChemin, TXiClientServeur_* ATable);
  void DeclarerParametreNumeroEtGenreArticle(const QString& ANomMethode, const QString& AChemin,
                                             const QString& ACheminGenre, std::vector<TXiClientServeur_*> ATables);

 protected:
  ~TProxyAutoServiceInvocable() override = default;

 private:
  TInfoParametreServiceInvocable* Parametre(const QString& ANomMethode, const QString& AChemin) const;
};

// The descriptors of one method from its declaration (exposed for tests).
void DecrireMethode(TInfoMethodeServiceInvocable* AMethode, const TDeclMethode& ADeclaration);

void InitialiserModule_ProxyAutoServiceInvocable();

}  // namespace kvo
