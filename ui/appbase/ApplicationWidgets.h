#pragma once
// The Qt application object of the graphical programs and of the windows'
// tests: the notify of TApplicationQt over a QApplication, so that an
// exception raised by an event handler never crosses the dispatcher.
#include <QApplication>

namespace kvo {

class TApplicationWidgets : public QApplication {
 public:
  TApplicationWidgets(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* AReceveur, QEvent* AEvenement) override;
};

}  // namespace kvo
