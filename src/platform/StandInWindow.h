#pragma once
// A window that holds only its title and a "Close" button. Windows whose
// own controls are still to come derive from it, so that everything that
// opens them already opens a real, single-instance window:
//
//   class frmNR : public platform::StandInWindow<frmNR> {
//     Q_OBJECT
//    public:
//     frmNR() : StandInWindow("frmNR", "National Registry Simulated Exam") {}
//   };
#include "platform/WindowBuilder.h"

namespace platform {

template <class W, class Base = Window>
class StandInWindow : public Base, public SingleInstance<W> {
 public:
  PushButton* cmdClose = nullptr;

  void cmdClose_Action() { this->closeWindow(); }

 protected:
  StandInWindow(const QString& name, const QString& title) : title_(title) {
    this->setObjectName(name);
  }

  void Layout() override {
    this->setWindowTitle(title_);
    this->setContentSize(400, 120);
  }

  void CreateControls() override {
    using D = Decl<StandInWindow>;
    static const D kControls[] = {
        D::of("cmdClose", &StandInWindow::cmdClose).at(310, 88, 71, 20).text("Close")
            .action(&StandInWindow::cmdClose_Action),
    };
    buildControls(*this, kControls);
  }

 private:
  QString title_;
};

}  // namespace platform
