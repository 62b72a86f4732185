/*
 * Saves a BoxDrawing to a binary file and loads it back. The writer and the reader go through the
 * fields in the same fixed order, with no names or tags in the file, so a field added, moved or
 * retyped in one must change in the other too. Single values are raw bytes; vectors carry their
 * element count in front.
 */
#include "bench/box_drawing.h"

#include <fstream>
#include <stdexcept>
#include <type_traits>

namespace bench {

namespace {
// Everything here is plain data the same executable wrote: raw bytes, each array after its length.
template <typename T>
void Put(std::ofstream& out, const T& value) {
    // Copying raw bytes is valid only for such types; one holding a pointer or a string would not
    // survive the trip.
    static_assert(std::is_trivially_copyable_v<T>);
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

template <typename T>
void PutAll(std::ofstream& out, const std::vector<T>& values) {
    Put(out, values.size());
    out.write(reinterpret_cast<const char*>(values.data()),
              static_cast<std::streamsize>(values.size() * sizeof(T)));
}

template <typename T>
void Get(std::ifstream& in, T& value, const std::filesystem::path& file) {
    // A read that gets fewer bytes than asked fails the stream, so a shortened file ends here and
    // not with half-filled values.
    if (!in.read(reinterpret_cast<char*>(&value), sizeof value))
        throw std::runtime_error(file.string() + ": a box drawing cut short");
}

template <typename T>
void GetAll(std::ifstream& in, std::vector<T>& values, const std::filesystem::path& file) {
    size_t n = 0;
    Get(in, n, file);
    // The vector needs its full size before the read, which fills the elements in place. A count
    // of 0 reads nothing and succeeds.
    values.resize(n);
    if (!in.read(reinterpret_cast<char*>(values.data()), static_cast<std::streamsize>(n * sizeof(T))))
        throw std::runtime_error(file.string() + ": a box drawing cut short");
}
}  // namespace

void WriteBoxDrawing(const std::filesystem::path& file, const BoxDrawing& d) {
    std::ofstream out(file, std::ios::binary);
    Put(out, d.box);
    Put(out, d.samples);
    Put(out, d.depth);
    Put(out, d.viewProjection);
    Put(out, d.view);
    Put(out, d.background);
    Put(out, d.fogColor);
    Put(out, d.fogParams);
    Put(out, d.fogMode);
    PutAll(out, d.vertices);
    PutAll(out, d.batches);
    // A file that did not open leaves the stream failed through every Put, so this one test
    // reports that too.
    if (!out)
        throw std::runtime_error(file.string() + ": the box drawing could not be written");
}

BoxDrawing ReadBoxDrawing(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error(file.string() + ": no box drawing");
    BoxDrawing d;
    Get(in, d.box, file);
    Get(in, d.samples, file);
    Get(in, d.depth, file);
    Get(in, d.viewProjection, file);
    Get(in, d.view, file);
    Get(in, d.background, file);
    Get(in, d.fogColor, file);
    Get(in, d.fogParams, file);
    Get(in, d.fogMode, file);
    GetAll(in, d.vertices, file);
    GetAll(in, d.batches, file);
    return d;
}

}  // namespace bench
