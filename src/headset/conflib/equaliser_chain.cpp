#include "equaliser_chain.h"

#include <pipewire/impl-module.h>
#include <pipewire/pipewire.h>
#include <spa/param/param.h>
#include <spa/utils/result.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "equaliser_graph.h"
#include "headset/conflib_abi.h"

namespace zintor::headset::conflib {

namespace {

// One exchange with the server: a local server answers in well under a
// millisecond, so a second only passes when it is stuck.
constexpr int64_t kRoundTripNs = 1'000'000'000;
// A chain this process started appears in the server's registry once its
// streams are connected.
constexpr int64_t kChainAppearsNs = 2'000'000'000;
// A server that let a round trip time out is not asked again for a while,
// so a stuck one does not cost every change a second.
constexpr auto kStuckServerRest = std::chrono::seconds(5);

constexpr std::string_view kSinkClass = "Audio/Sink";

PropertyMap ToMap(const spa_dict* dict) {
  PropertyMap map;
  if (dict == nullptr) return map;
  const spa_dict_item* item = nullptr;
  spa_dict_for_each(item, dict) {
    if (item->key != nullptr && item->value != nullptr) map.emplace(item->key, item->value);
  }
  return map;
}

std::string Get(const PropertyMap& props, std::string_view key) {
  const auto found = props.find(key);
  return found == props.end() ? std::string() : found->second;
}

struct Global {
  bool node = false;  // otherwise a device
  PropertyMap props;
};

// A node or device bound only to read the whole of its properties.
struct BoundInfo {
  pw_proxy* proxy = nullptr;
  spa_hook listener{};
  PropertyMap props;
};

void OnNodeInfo(void* data, const pw_node_info* info) {
  static_cast<BoundInfo*>(data)->props = ToMap(info->props);
}

void OnDeviceInfo(void* data, const pw_device_info* info) {
  static_cast<BoundInfo*>(data)->props = ToMap(info->props);
}

constexpr pw_node_events kInfoNodeEvents{.version = PW_VERSION_NODE_EVENTS, .info = OnNodeInfo, .param = nullptr};
constexpr pw_device_events kInfoDeviceEvents{
    .version = PW_VERSION_DEVICE_EVENTS, .info = OnDeviceInfo, .param = nullptr};

}  // namespace

struct EqualiserChain::Impl {
  explicit Impl(OutputChoice choice);
  ~Impl();

  bool Usable() const { return loop != nullptr && context != nullptr; }
  bool Resting() const { return std::chrono::steady_clock::now() < restUntil; }
  // Why the server cannot be reached.
  int32_t Unreachable() const { return Resting() ? kEqServerStuck : kEqNoSoundServer; }
  bool Connect();
  void Disconnect();
  bool RoundTrip();
  bool WaitUntil(const timespec& deadline);
  std::optional<uint32_t> ChainNodeId() const;
  pw_proxy* ChainNode();
  void DropChainNode();
  std::optional<std::string> FindHeadsetOutput();
  int32_t Start(const BandGains& gains);
  void EndModule();

  OutputChoice output;
  pw_thread_loop* loop = nullptr;
  pw_context* context = nullptr;

  // Remade after the server went away.
  pw_core* core = nullptr;
  spa_hook coreListener{};
  pw_registry* registry = nullptr;
  spa_hook registryListener{};
  std::map<uint32_t, Global> globals;
  bool lost = false;
  int doneSeq = -1;
  std::chrono::steady_clock::time_point restUntil{};

  // The chain's input node, bound to set and read its gains.
  pw_proxy* chainNode = nullptr;
  uint32_t chainNodeId = 0;
  spa_hook chainNodeListener{};
  FoundGains* collecting = nullptr;
  int collectSeq = 0;

  // The chain this process started.
  pw_impl_module* module = nullptr;
  spa_hook moduleListener{};
};

namespace {

using Impl = EqualiserChain::Impl;

void OnCoreDone(void* data, uint32_t id, int seq) {
  auto* impl = static_cast<Impl*>(data);
  if (id != PW_ID_CORE) return;
  impl->doneSeq = seq;
  pw_thread_loop_signal(impl->loop, false);
}

void OnCoreError(void* data, uint32_t id, int /*seq*/, int res, const char* /*message*/) {
  auto* impl = static_cast<Impl*>(data);
  if (id == PW_ID_CORE && res == -EPIPE) impl->lost = true;
  pw_thread_loop_signal(impl->loop, false);
}

void OnGlobal(void* data, uint32_t id, uint32_t /*permissions*/, const char* type, uint32_t /*version*/,
              const spa_dict* props) {
  auto* impl = static_cast<Impl*>(data);
  const bool node = std::strcmp(type, PW_TYPE_INTERFACE_Node) == 0;
  if (!node && std::strcmp(type, PW_TYPE_INTERFACE_Device) != 0) return;
  impl->globals[id] = Global{node, ToMap(props)};
  // Someone may be waiting for the chain to appear.
  pw_thread_loop_signal(impl->loop, false);
}

void OnGlobalRemove(void* data, uint32_t id) {
  auto* impl = static_cast<Impl*>(data);
  impl->globals.erase(id);
  if (impl->chainNode != nullptr && impl->chainNodeId == id) impl->DropChainNode();
  pw_thread_loop_signal(impl->loop, false);
}

void OnChainParam(void* data, int seq, uint32_t /*id*/, uint32_t /*index*/, uint32_t /*next*/, const spa_pod* param) {
  auto* impl = static_cast<Impl*>(data);
  if (impl->collecting != nullptr && seq == impl->collectSeq) ReadGainProps(param, *impl->collecting);
}

// The module ends itself when its connection to the server breaks.
void OnModuleDestroy(void* data) {
  auto* impl = static_cast<Impl*>(data);
  spa_hook_remove(&impl->moduleListener);
  impl->module = nullptr;
}

constexpr pw_core_events kCoreEvents{.version = PW_VERSION_CORE_EVENTS,
                                     .info = nullptr,
                                     .done = OnCoreDone,
                                     .ping = nullptr,
                                     .error = OnCoreError,
                                     .remove_id = nullptr,
                                     .bound_id = nullptr,
                                     .add_mem = nullptr,
                                     .remove_mem = nullptr};
constexpr pw_registry_events kRegistryEvents{
    .version = PW_VERSION_REGISTRY_EVENTS, .global = OnGlobal, .global_remove = OnGlobalRemove};
constexpr pw_node_events kChainNodeEvents{.version = PW_VERSION_NODE_EVENTS, .info = nullptr, .param = OnChainParam};
constexpr pw_impl_module_events kModuleEvents{.version = PW_VERSION_IMPL_MODULE_EVENTS,
                                              .destroy = OnModuleDestroy,
                                              .free = nullptr,
                                              .initialized = nullptr,
                                              .registered = nullptr};

// Locks the loop for the scope: the loop thread dispatches only while the
// caller waits.
class LoopLock {
 public:
  explicit LoopLock(pw_thread_loop* loop) : loop_(loop) { pw_thread_loop_lock(loop_); }
  ~LoopLock() { pw_thread_loop_unlock(loop_); }
  LoopLock(const LoopLock&) = delete;
  LoopLock& operator=(const LoopLock&) = delete;

 private:
  pw_thread_loop* loop_;
};

}  // namespace

EqualiserChain::Impl::Impl(OutputChoice choice) : output(std::move(choice)) {
  static std::once_flag initialised;
  std::call_once(initialised, [] { pw_init(nullptr, nullptr); });
  loop = pw_thread_loop_new("zintor-equaliser", nullptr);
  if (loop == nullptr) return;
  // No D-Bus: nothing here needs it, and without a session bus it only warns.
  context = pw_context_new(pw_thread_loop_get_loop(loop), pw_properties_new("support.dbus", "false", nullptr), 0);
  if (context == nullptr || pw_thread_loop_start(loop) < 0) {
    if (context != nullptr) pw_context_destroy(context);
    context = nullptr;
  }
}

EqualiserChain::Impl::~Impl() {
  if (loop == nullptr) return;
  if (context != nullptr) {
    {
      LoopLock lock(loop);
      Disconnect();
    }
    pw_thread_loop_stop(loop);
    pw_context_destroy(context);
  }
  pw_thread_loop_destroy(loop);
}

bool EqualiserChain::Impl::WaitUntil(const timespec& deadline) {
  return pw_thread_loop_timed_wait_full(loop, const_cast<timespec*>(&deadline)) == 0;
}

bool EqualiserChain::Impl::RoundTrip() {
  if (core == nullptr || lost) return false;
  const int seq = pw_core_sync(core, PW_ID_CORE, 0);
  timespec deadline{};
  pw_thread_loop_get_time(loop, &deadline, kRoundTripNs);
  while (doneSeq != seq && !lost) {
    if (!WaitUntil(deadline)) {
      lost = true;
      restUntil = std::chrono::steady_clock::now() + kStuckServerRest;
      return false;
    }
  }
  return !lost;
}

bool EqualiserChain::Impl::Connect() {
  if (core != nullptr && !lost) return true;
  Disconnect();
  if (std::chrono::steady_clock::now() < restUntil) return false;
  core = pw_context_connect(context, nullptr, 0);
  if (core == nullptr) return false;
  pw_core_add_listener(core, &coreListener, &kCoreEvents, this);
  registry = pw_core_get_registry(core, PW_VERSION_REGISTRY, 0);
  pw_registry_add_listener(registry, &registryListener, &kRegistryEvents, this);
  // After one round trip every global the server had is known.
  if (RoundTrip()) return true;
  Disconnect();
  return false;
}

void EqualiserChain::Impl::Disconnect() {
  DropChainNode();
  // The module's streams run on this connection: they end before it.
  EndModule();
  if (registry != nullptr) {
    spa_hook_remove(&registryListener);
    pw_proxy_destroy(reinterpret_cast<pw_proxy*>(registry));
    registry = nullptr;
  }
  if (core != nullptr) {
    spa_hook_remove(&coreListener);
    pw_core_disconnect(core);
    core = nullptr;
  }
  globals.clear();
  lost = false;
}

void EqualiserChain::Impl::EndModule() {
  if (module == nullptr) return;
  pw_impl_module* ending = module;
  OnModuleDestroy(this);
  pw_impl_module_destroy(ending);
}

std::optional<uint32_t> EqualiserChain::Impl::ChainNodeId() const {
  for (const auto& [id, global] : globals) {
    if (global.node && Get(global.props, PW_KEY_NODE_NAME) == kChainInputName) return id;
  }
  return std::nullopt;
}

pw_proxy* EqualiserChain::Impl::ChainNode() {
  const std::optional<uint32_t> id = ChainNodeId();
  if (!id) return nullptr;
  if (chainNode != nullptr && chainNodeId == *id) return chainNode;
  DropChainNode();
  chainNode = static_cast<pw_proxy*>(pw_registry_bind(registry, *id, PW_TYPE_INTERFACE_Node, PW_VERSION_NODE, 0));
  if (chainNode == nullptr) return nullptr;
  chainNodeId = *id;
  pw_node_add_listener(reinterpret_cast<pw_node*>(chainNode), &chainNodeListener, &kChainNodeEvents, this);
  return chainNode;
}

void EqualiserChain::Impl::DropChainNode() {
  if (chainNode == nullptr) return;
  spa_hook_remove(&chainNodeListener);
  pw_proxy_destroy(chainNode);
  chainNode = nullptr;
  chainNodeId = 0;
}

std::optional<std::string> EqualiserChain::Impl::FindHeadsetOutput() {
  // A sink's USB identifier is among its full properties, or its device's,
  // which the registry does not list: each is bound once to read them.
  std::map<uint32_t, std::unique_ptr<BoundInfo>> sinks;
  std::map<uint32_t, std::unique_ptr<BoundInfo>> devices;
  for (const auto& [id, global] : globals) {
    const bool sink = global.node && Get(global.props, PW_KEY_MEDIA_CLASS) == kSinkClass &&
                      Get(global.props, PW_KEY_NODE_NAME) != kChainInputName;
    if (!sink && global.node) continue;
    auto bound = std::make_unique<BoundInfo>();
    const char* type = global.node ? PW_TYPE_INTERFACE_Node : PW_TYPE_INTERFACE_Device;
    const uint32_t version = global.node ? PW_VERSION_NODE : PW_VERSION_DEVICE;
    bound->proxy = static_cast<pw_proxy*>(pw_registry_bind(registry, id, type, version, 0));
    if (bound->proxy == nullptr) continue;
    if (global.node) {
      pw_node_add_listener(reinterpret_cast<pw_node*>(bound->proxy), &bound->listener, &kInfoNodeEvents, bound.get());
      sinks[id] = std::move(bound);
    } else {
      pw_device_add_listener(reinterpret_cast<pw_device*>(bound->proxy), &bound->listener, &kInfoDeviceEvents,
                             bound.get());
      devices[id] = std::move(bound);
    }
  }
  std::optional<std::string> found;
  if (RoundTrip()) {
    static const PropertyMap kNoDevice;
    for (const auto& [id, sink] : sinks) {
      const auto device = devices.find(static_cast<uint32_t>(std::atoi(Get(sink->props, PW_KEY_DEVICE_ID).c_str())));
      const PropertyMap& deviceProps = device == devices.end() ? kNoDevice : device->second->props;
      if (IsHeadsetOutput(sink->props, deviceProps, output)) {
        found = Get(sink->props, PW_KEY_NODE_NAME);
        break;
      }
    }
  }
  for (auto* bound : {&sinks, &devices}) {
    for (auto& [id, info] : *bound) {
      spa_hook_remove(&info->listener);
      pw_proxy_destroy(info->proxy);
    }
  }
  if (found && found->empty()) found.reset();
  return found;
}

int32_t EqualiserChain::Impl::Start(const BandGains& gains) {
  const std::optional<std::string> sink = FindHeadsetOutput();
  if (!sink) return kEqNoHeadsetOutput;
  const std::string arguments = FilterChainArguments(*sink, gains);
  module = pw_context_load_module(context, "libpipewire-module-filter-chain", arguments.c_str(), nullptr);
  if (module == nullptr) return kEqChainFailed;
  pw_impl_module_add_listener(module, &moduleListener, &kModuleEvents, this);
  timespec deadline{};
  pw_thread_loop_get_time(loop, &deadline, kChainAppearsNs);
  while (!ChainNodeId()) {
    if (lost || !WaitUntil(deadline)) {
      EndModule();
      return lost ? Unreachable() : kEqChainFailed;
    }
  }
  return kEqApplied;
}

EqualiserChain::EqualiserChain(OutputChoice output) : impl_(std::make_unique<Impl>(std::move(output))) {}

EqualiserChain::~EqualiserChain() = default;

int32_t EqualiserChain::Apply(const BandGains& gains, bool mayStart) {
  if (!impl_->Usable()) return kEqNoSoundServer;
  LoopLock lock(impl_->loop);
  if (!impl_->Connect()) return impl_->Unreachable();
  if (!impl_->ChainNodeId()) {
    if (!mayStart) return kEqNotRunning;
    return impl_->Start(gains);
  }
  pw_proxy* node = impl_->ChainNode();
  std::array<uint8_t, kPropsBufferBytes> buffer{};
  const spa_pod* props = BuildGainProps(gains, buffer);
  if (node == nullptr || props == nullptr) return kEqChainFailed;
  pw_node_set_param(reinterpret_cast<pw_node*>(node), SPA_PARAM_Props, 0, props);
  // The server has the change once it answers; a server gone meanwhile is told.
  return impl_->RoundTrip() ? kEqApplied : impl_->Unreachable();
}

std::optional<FoundGains> EqualiserChain::RunningGains() {
  if (!impl_->Usable()) return std::nullopt;
  LoopLock lock(impl_->loop);
  if (!impl_->Connect()) return std::nullopt;
  pw_proxy* node = impl_->ChainNode();
  if (node == nullptr) return std::nullopt;
  FoundGains gains{};
  impl_->collecting = &gains;
  // The answers carry the sequence number of the request's message.
  impl_->collectSeq =
      pw_node_enum_params(reinterpret_cast<pw_node*>(node), 0, SPA_PARAM_Props, 0, UINT32_MAX, nullptr);
  const bool answered = impl_->RoundTrip();
  impl_->collecting = nullptr;
  const bool anyBand = std::any_of(gains.begin(), gains.end(), [](const auto& gain) { return gain.has_value(); });
  if (!answered || !anyBand) return std::nullopt;
  return gains;
}

EqualiserChain::Outlook EqualiserChain::Look() {
  Outlook outlook;
  if (!impl_->Usable()) return outlook;
  LoopLock lock(impl_->loop);
  outlook.serverUp = impl_->Connect() && impl_->RoundTrip();
  outlook.serverStuck = !outlook.serverUp && impl_->Resting();
  if (!outlook.serverUp) return outlook;
  outlook.chainRunning = impl_->ChainNodeId().has_value();
  if (!outlook.chainRunning) outlook.headsetOutput = impl_->FindHeadsetOutput().has_value();
  return outlook;
}

}  // namespace zintor::headset::conflib
