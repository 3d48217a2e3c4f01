#pragma once

#include <cstdint>
#include <filesystem>

#include "content/assetgen/Synth.h"

namespace content::assetgen {

// Encodes `pcm` as Ogg Vorbis at the given quality (-0.1 to 1) into `file`. The
// stream's serial number is fixed, so that the same sound gives the same bytes.
void writeOgg(const Pcm& pcm, const std::filesystem::path& file, float quality, uint32_t serial);

}  // namespace content::assetgen
