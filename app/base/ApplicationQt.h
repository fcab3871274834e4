#pragma once
// The Qt application object of the non-graphical programs and of the tests:
// an exception raised by an event handler stops at notify and goes to the
// application's exception handler, so that it never crosses the dispatcher.
// (The graphical levels give their QApplication the same notify.)
#include <QCoreApplication>
#include <functional>

namespace kvo {

// Runs a notify; an exception stops here and goes to the application's
// exception handler (false then). Every application object's notify uses it.
bool NotifyProtege(const std::function<bool()>& ANotify);

class TApplicationQt : public QCoreApplication {
 public:
  TApplicationQt(int& argc, char** argv) : QCoreApplication(argc, argv) {}
  bool notify(QObject* AReceveur, QEvent* AEvenement) override;
};

}  // namespace kvo
