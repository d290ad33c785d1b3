#include "audio/monitor_capture.h"

#include <pulse/error.h>
#include <pulse/simple.h>

namespace zintor::audio {

struct MonitorCapture::Stream {
  pa_simple* handle = nullptr;
};

MonitorCapture::MonitorCapture(Stream* stream) : stream_(stream) {}

MonitorCapture::~MonitorCapture() {
  if (stream_->handle != nullptr) pa_simple_free(stream_->handle);
  delete stream_;
}

std::unique_ptr<MonitorCapture> MonitorCapture::Open(std::string* why, const char* source) {
  pa_sample_spec spec{};
  spec.format = PA_SAMPLE_FLOAT32NE;
  spec.rate = kCaptureRate;
  spec.channels = 1;
  // Ask for one block per fragment, so that each read returns as a block is ready.
  pa_buffer_attr buffer{};
  buffer.maxlength = static_cast<uint32_t>(-1);
  buffer.fragsize = kBlockSamples * sizeof(float);
  int error = 0;
  pa_simple* handle = pa_simple_new(nullptr, "zintor-audio", PA_STREAM_RECORD, source, "lighting levels", &spec,
                                    nullptr, &buffer, &error);
  if (handle == nullptr) {
    if (why) *why = pa_strerror(error);
    return nullptr;
  }
  return std::unique_ptr<MonitorCapture>(new MonitorCapture(new Stream{handle}));
}

bool MonitorCapture::Read(std::span<float> block, std::string* why) {
  int error = 0;
  if (pa_simple_read(stream_->handle, block.data(), block.size_bytes(), &error) < 0) {
    if (why) *why = pa_strerror(error);
    return false;
  }
  return true;
}

}  // namespace zintor::audio
