// A test-only ALSA control plugin offering the mixer controls of a USB
// headset card, so the audio library's real mixer code runs against real
// alsa-lib without a sound card. Every opened instance shares one set of
// values, so a test reads back through a second handle what the library
// wrote; with ZINTOR_TEST_CARD_STATE naming a file, the values are also
// kept there, so that programs run one after another share them. Options
// (from the ALSA configuration): monitor false (no
// monitoring controls), fail_write NAME (writes to that control fail).

#include <alsa/asoundlib.h>
#include <alsa/control_external.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Control {
  const char* name;
  snd_ctl_elem_type_t type;
  unsigned channels;
  long min;
  long max;
  long initial;
  bool monitor;  // part of the monitoring (absent with "monitor false")
};

constexpr Control kControls[] = {
    {"Mic Capture Volume", SND_CTL_ELEM_TYPE_INTEGER, 2, 0, 16, 8, false},
    {"Mic Capture Switch", SND_CTL_ELEM_TYPE_BOOLEAN, 1, 0, 1, 1, false},
    {"Mic Playback Volume", SND_CTL_ELEM_TYPE_INTEGER, 1, 0, 31, 0, true},
    {"Mic Playback Switch", SND_CTL_ELEM_TYPE_BOOLEAN, 1, 0, 1, 0, true},
    {"PCM Playback Volume", SND_CTL_ELEM_TYPE_INTEGER, 2, 0, 100, 100, false},
};
constexpr unsigned kControlCount = sizeof kControls / sizeof kControls[0];
constexpr unsigned kMaxChannels = 2;

// Shared by all instances of the plugin in the process.
long g_values[kControlCount][kMaxChannels];
bool g_initialised = false;

const char* StateFile() {
  const char* path = std::getenv("ZINTOR_TEST_CARD_STATE");
  return path != nullptr && *path != '\0' ? path : nullptr;
}

void LoadState() {
  const char* path = StateFile();
  if (path == nullptr) return;
  std::FILE* file = std::fopen(path, "r");
  if (file == nullptr) return;
  for (auto& row : g_values) {
    for (long& value : row) {
      if (std::fscanf(file, "%ld", &value) != 1) break;
    }
  }
  std::fclose(file);
}

void SaveState() {
  const char* path = StateFile();
  if (path == nullptr) return;
  std::FILE* file = std::fopen(path, "w");
  if (file == nullptr) return;
  for (const auto& row : g_values) {
    for (long value : row) std::fprintf(file, "%ld ", value);
  }
  std::fclose(file);
}

struct Card {
  snd_ctl_ext_t ext{};
  bool monitor = true;
  std::string failWrite;
  unsigned count = 0;
  unsigned indices[kControlCount] = {};  // the offered controls' rows
};

Card* CardOf(snd_ctl_ext_t* ext) { return static_cast<Card*>(ext->private_data); }

void Close(snd_ctl_ext_t* ext) {
  Card* card = CardOf(ext);
  close(card->ext.poll_fd);
  delete card;
}

int ElemCount(snd_ctl_ext_t* ext) { return static_cast<int>(CardOf(ext)->count); }

int ElemList(snd_ctl_ext_t* ext, unsigned offset, snd_ctl_elem_id_t* id) {
  Card* card = CardOf(ext);
  if (offset >= card->count) return -EINVAL;
  snd_ctl_elem_id_set_interface(id, SND_CTL_ELEM_IFACE_MIXER);
  snd_ctl_elem_id_set_name(id, kControls[card->indices[offset]].name);
  return 0;
}

snd_ctl_ext_key_t FindElem(snd_ctl_ext_t* ext, const snd_ctl_elem_id_t* id) {
  Card* card = CardOf(ext);
  const char* name = snd_ctl_elem_id_get_name(id);
  for (unsigned i = 0; i < card->count; ++i) {
    if (std::strcmp(kControls[card->indices[i]].name, name) == 0) return card->indices[i];
  }
  return SND_CTL_EXT_KEY_NOT_FOUND;
}

int GetAttribute(snd_ctl_ext_t*, snd_ctl_ext_key_t key, int* type, unsigned* access, unsigned* count) {
  if (key >= kControlCount) return -EINVAL;
  *type = kControls[key].type;
  *access = SND_CTL_EXT_ACCESS_READWRITE;
  *count = kControls[key].channels;
  return 0;
}

int GetIntegerInfo(snd_ctl_ext_t*, snd_ctl_ext_key_t key, long* min, long* max, long* step) {
  if (key >= kControlCount) return -EINVAL;
  *min = kControls[key].min;
  *max = kControls[key].max;
  *step = 1;
  return 0;
}

int ReadInteger(snd_ctl_ext_t*, snd_ctl_ext_key_t key, long* value) {
  if (key >= kControlCount) return -EINVAL;
  for (unsigned c = 0; c < kControls[key].channels; ++c) value[c] = g_values[key][c];
  return 0;
}

int WriteInteger(snd_ctl_ext_t* ext, snd_ctl_ext_key_t key, long* value) {
  if (key >= kControlCount) return -EINVAL;
  if (CardOf(ext)->failWrite == kControls[key].name) return -EIO;
  bool changed = false;
  for (unsigned c = 0; c < kControls[key].channels; ++c) {
    if (value[c] < kControls[key].min || value[c] > kControls[key].max) return -EINVAL;
    changed = changed || g_values[key][c] != value[c];
    g_values[key][c] = value[c];
  }
  SaveState();
  return changed ? 1 : 0;
}

void SubscribeEvents(snd_ctl_ext_t*, int) {}

int ReadEvent(snd_ctl_ext_t*, snd_ctl_elem_id_t*, unsigned*) { return -EAGAIN; }

snd_ctl_ext_callback_t MakeCallbacks() {
  snd_ctl_ext_callback_t callbacks{};
  callbacks.close = Close;
  callbacks.elem_count = ElemCount;
  callbacks.elem_list = ElemList;
  callbacks.find_elem = FindElem;
  callbacks.get_attribute = GetAttribute;
  callbacks.get_integer_info = GetIntegerInfo;
  callbacks.read_integer = ReadInteger;
  callbacks.write_integer = WriteInteger;
  callbacks.subscribe_events = SubscribeEvents;
  callbacks.read_event = ReadEvent;
  return callbacks;
}

const snd_ctl_ext_callback_t kCallbacks = MakeCallbacks();

}  // namespace

extern "C" {

// Puts every control back to its first value.
__attribute__((visibility("default"))) void zintor_test_card_reset() {
  for (unsigned i = 0; i < kControlCount; ++i) {
    for (unsigned c = 0; c < kMaxChannels; ++c) g_values[i][c] = kControls[i].initial;
  }
  g_initialised = true;
}

SND_CTL_PLUGIN_DEFINE_FUNC(zintor_test) {
  (void)root;
  auto* card = new Card;
  snd_config_iterator_t i;
  snd_config_iterator_t next;
  snd_config_for_each(i, next, conf) {
    snd_config_t* node = snd_config_iterator_entry(i);
    const char* id = nullptr;
    if (snd_config_get_id(node, &id) < 0) continue;
    if (std::strcmp(id, "comment") == 0 || std::strcmp(id, "type") == 0) continue;
    if (std::strcmp(id, "monitor") == 0) {
      card->monitor = snd_config_get_bool(node) > 0;
    } else if (std::strcmp(id, "fail_write") == 0) {
      const char* name = nullptr;
      if (snd_config_get_string(node, &name) >= 0) card->failWrite = name;
    } else {
      delete card;
      return -EINVAL;
    }
  }
  if (!g_initialised) {
    zintor_test_card_reset();
    LoadState();
  }
  for (unsigned row = 0; row < kControlCount; ++row) {
    if (!kControls[row].monitor || card->monitor) card->indices[card->count++] = row;
  }
  card->ext.version = SND_CTL_EXT_VERSION;
  card->ext.card_idx = 0;
  std::strncpy(card->ext.id, "Headset", sizeof card->ext.id - 1);
  std::strncpy(card->ext.driver, "USB-Audio", sizeof card->ext.driver - 1);
  std::strncpy(card->ext.name, "Test Headset", sizeof card->ext.name - 1);
  std::strncpy(card->ext.longname, "Test Headset at usb-test", sizeof card->ext.longname - 1);
  std::strncpy(card->ext.mixername, "USB Mixer", sizeof card->ext.mixername - 1);
  card->ext.poll_fd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  card->ext.callback = &kCallbacks;
  card->ext.private_data = card;
  const int rc = snd_ctl_ext_create(&card->ext, name, mode);
  if (rc < 0) {
    close(card->ext.poll_fd);
    delete card;
    return rc;
  }
  *handlep = card->ext.handle;
  return 0;
}
SND_CTL_PLUGIN_SYMBOL(zintor_test)

}  // extern "C"
