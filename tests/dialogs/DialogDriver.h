// Plays the user of a modal dialog: a thread of its own waits until the
// thread that created it shows a dialog (a top-level "#32770" window),
// hands the dialog to a handler, and makes sure it closes. A dialog that is
// still open a good while after the handler is done, or a dialog that never
// shows, is reported; one left open is cancelled, so a failing test cannot
// hold the test program forever.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace xttest {

class DialogDriver {
 public:
  using Handler = std::function<void(HWND Dialog)>;
  explicit DialogDriver(Handler Act);
  ~DialogDriver();  // waits for the thread
  DialogDriver(const DialogDriver&) = delete;
  DialogDriver& operator=(const DialogDriver&) = delete;

  // After the action returned: true when the handler ran and the dialog
  // closed by itself.
  bool Done();
  // What went wrong, for the failure message.
  std::string Problem() const { return Trouble; }

 private:
  void Main();
  Handler Act;
  DWORD Owner;
  std::atomic<bool> Stop{false};
  std::atomic<bool> Handled{false};
  std::string Trouble;
  std::thread Thread;
};

// The visible top-level dialog of the given thread, or null.
HWND FindDialogOf(DWORD ThreadId);
// The first descendant of Parent with this class (and, unless 0, this id).
HWND FindDescendant(HWND Parent, const char* Class, int Id = 0);
// Presses a button of the dialog as a click would (posted, so the handler
// does not wait for what the press starts).
void Press(HWND Dialog, int Id);
// Gives a control a text and tells the dialog, as typing would.
void Type(HWND Dialog, int Id, const std::string& Text, WORD Notification);
// Selects the item of a combo box with this text, as a user pick would.
bool Pick(HWND Dialog, int Id, const std::string& Text);
std::string ControlText(HWND Control);
// Waits (by polling) until Test holds, at most about Seconds; false if not.
bool WaitFor(const std::function<bool()>& Test, int Seconds = 20);


}  // namespace xttest
