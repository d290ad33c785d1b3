#pragma once
// The equaliser's filter chain in the sound server (PipeWire): a connection
// of the library's own, served by a thread loop, through which the chain is
// started in front of the headset's output, its gains changed in place and
// read back. Every wait for the server is bounded, so a server that is gone
// or stuck costs a caller about a second at most; the loop thread is
// stopped and joined, never killed.

#include <memory>
#include <optional>

#include "equaliser_props.h"
#include "headset/eq_curves.h"
#include "headset_output.h"

namespace zintor::headset::conflib {

class EqualiserChain {
 public:
  explicit EqualiserChain(OutputChoice output);
  // A chain this process started ends here.
  ~EqualiserChain();
  EqualiserChain(const EqualiserChain&) = delete;
  EqualiserChain& operator=(const EqualiserChain&) = delete;

  // Gives the running chain, whichever process started it, `gains`; when
  // none runs and `mayStart`, starts one with them. One of the kEq… states.
  int32_t Apply(const BandGains& gains, bool mayStart);

  // The gains of the running chain; nullopt when none runs.
  std::optional<FoundGains> RunningGains();

  struct Outlook {
    bool serverUp = false;
    bool serverStuck = false;  // it let a request go unanswered lately
    bool chainRunning = false;
    bool headsetOutput = false;  // looked for only while no chain runs
  };
  Outlook Look();

  // The connection and the loop that serves it.
  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace zintor::headset::conflib
