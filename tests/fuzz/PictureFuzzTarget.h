#pragma once
// The entry point of the report_picture fuzz target and its seed inputs. libFuzzer drives
// it in the fuzz build; the corpus replay test drives it with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The first byte chooses the input: even, the rest is a picture item's stored record
// (held bitmap bytes; a record naming a file is only read); odd, the rest is a picture file
// the item loads. The item's picture is then drawn by a picture window on a canvas. Nothing
// is drawn outside the canvas, and once the window and the item have gone neither picture
// cache holds the file. Returns 0; a broken promise aborts.
int FuzzReportPicture(const std::uint8_t* data, std::size_t size);

// {name, bytes}
std::vector<std::pair<std::string, std::string>> MakeReportPictureSeeds();
