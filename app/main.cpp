// lexigrid: start-up in its fixed order, the message loop, and the exit.
#include <memory>

#include <QApplication>

#include "app/about_form.h"
#include "app/glyphs.h"
#include "app/main_form.h"
#include "app/state_file.h"
#include "app/translation.h"
#include "app/window_state.h"
#include "platform/executable.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "puzzle/engine.h"
#include "support/settings.h"

int main(int argc, char** argv) {
  using namespace lexi;
  QApplication application(argc, argv);
  // The title is the executable's name; it names the settings file and heads the About box.
  const std::string exePath = ExecutablePath();
  const std::string title = DefaultTitle(exePath);
  TSettings settings;
  InitSettings(settings, exePath, title);

  application.setWindowIcon(ProgramIcon());
  // The window's language comes before the window, whose texts are set as it is built.
  TStateFile state(WindowStatePath());
  const TWindowState kept = state.Load();
  LoadWindowLanguage(application, kept.Language);
  auto engine = std::make_unique<TEngine>();
  TMessageBoxErrors errors;
  TDesktopOpener opener;
  int result = 0;
  {
    TMainForm mainForm(*engine, errors); // hidden until the About box is closed
    // The work of the last run comes back; it is kept again as the window closes, where the user
    // can still be asked what to do if it cannot be.
    ApplyWindowState(mainForm, kept);
    mainForm.KeepStateIn(&state);
    TAboutForm aboutForm(title, opener);
    aboutForm.exec();
    mainForm.show();
    result = QApplication::exec();
  }
  DoneSettings(settings);
  return result;
}
