// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The owner of the Swiss Ephemeris's state: it sets the folder of the data
// files, learns which files answer and over which span, and closes the library.
//
// Threads. The library keeps its state (the data path, the open files, the
// last results) in variables of its own, and Debian's build (libswe 2.10.03)
// declares them thread-local: sweodef.h makes TLS `__thread` on GNU systems,
// and readelf shows that every variable the calculations write (the state
// `swed` and the working variables of the theories and the file readers)
// lies in the shared library's thread-local segment; what stays shared are
// initialised tables (the analytical theory's terms, Delta T, eclipse series),
// a value of the house routines and a buffer of swe_get_library_path(), none
// of which this library's calls write. So each thread has a library of its own: a path
// set on one thread is not seen on another, where the library silently uses
// its default path ("." first), and swe_close() on one thread closes only that
// thread's files. Hence one Library per thread: create it on the thread that
// computes, use it there only (every call checks), and give each worker
// thread its own, which opens the files again for itself. A second Library on
// the same thread while the first lives is refused, since both would share,
// and close, the one state of that thread. (ERFA's routines keep no state.)
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace jupiter::ephemeris::swisseph {

// Where Debian's swe-basic-data puts the planets; swe-sat-data adds the moons
// below it, in sat/, where the library looks for them by itself.
inline constexpr std::string_view debianDataPath = "/usr/share/libswe/ephe";

// A closed interval of TT Julian dates.
struct TimeSpan {
    double firstTtJd = 0;
    double lastTtJd = 0;
    bool contains(double ttJd) const { return ttJd >= firstTtJd && ttJd <= lastTtJd; }
};

class Library {
public:
    // `dataPath`: a folder, or several separated by ':'. The library's own
    // environment variable SE_EPHE_PATH, when set and not empty, wins over it:
    // the library reads it itself. Throws std::logic_error when another
    // Library lives on this thread.
    explicit Library(std::string dataPath = std::string(debianDataPath));
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // The path the library searches, after SE_EPHE_PATH.
    const std::string& dataPath() const { return dataPath_; }

    // The span of the planets' file (DE431), or nothing when it does not answer.
    const std::optional<TimeSpan>& planetFileSpan() const { return planetFileSpan_; }
    // The span over which all four moons and Jupiter's centre of body answer
    // from the satellite files, within the planets' file (the library places
    // the moons on the planets' barycentric positions); nothing when they do
    // not answer.
    const std::optional<TimeSpan>& satelliteFileSpan() const { return satelliteFileSpan_; }

    // Throws std::logic_error when called on another thread than the one that
    // created this Library (whose state would not be the one set here).
    void requireOwnThread() const;

private:
    std::string dataPath_;
    std::thread::id owner_;
    std::optional<TimeSpan> planetFileSpan_;
    std::optional<TimeSpan> satelliteFileSpan_;
};

}  // namespace jupiter::ephemeris::swisseph
