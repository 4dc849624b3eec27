// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/TablesProgram.h"

#include <algorithm>
#include <exception>
#include <sstream>
#include <utility>

#include "formatting/OutputFailed.h"
#include "tables/Arguments.h"
#include "tables/EventListing.h"
#include "tables/Listings.h"
#include "tables/RunContext.h"
#include "tables/UsageError.h"
#include "timekeeping/CivilTime.h"

namespace jupiter::tables {
namespace {

// Runs the program from its arguments to its exit status. runTables parses the request, then
// either answers help or version at once, or builds the run's context, checks the listing's years
// against the position source and hands over to writeListing. A range the source cannot compute
// ends the run, while one it merely does not vouch for gives a warning and goes on. Failures
// travel as exceptions to the handlers at the end of runTables, which turn them into one message
// and a status. printColumns and printHelp build the help from the same column definitions the
// listings use.
template <class Row>
void printColumns(std::ostream& out, std::span<const Column<Row>> columns) {
    for (const Column<Row>& column : columns) {
        // Meanings start 21 characters in, level with the option descriptions above them: two
        // spaces, then the name filled up to 19. A name of 14 letters gets 5 spaces; one of 19 or
        // more gets a single space and pushes its meaning to the right.
        const std::size_t pad = column.name.size() < 19 ? 19 - column.name.size() : 1;
        // The star is explained in the heading that printHelp writes above the first list.
        out << "  " << column.name << std::string(pad, ' ') << column.meaning << (column.byDefault ? "" : " *")
            << "\n";
    }
}

// The row limit is inserted from largestRowCount and the column lists from their definitions, so
// these follow the code. The other figures, such as the default step of 1h or the limits of
// --visible, are plain text here and must be edited by hand when a default changes. So must the
// exit statuses at the end, which repeat the constants of the header.
void printHelp(std::ostream& out) {
    out << "Usage: jupiter-tables [--at TIME]\n"
           "       jupiter-tables --from TIME --to TIME [--step DURATION]\n"
           "       jupiter-tables --transit LONGITUDE [--system I|II|III] --from TIME --to TIME\n"
           "                      [--drift DEGREES_PER_30_DAYS --epoch TIME]\n"
           "       jupiter-tables --nights --site LAT,LON[,HEIGHT] --from DATE|TIME --to DATE|TIME\n"
           "       jupiter-tables --events --from TIME --to TIME [--moon NAME,...] [--kind KIND,...]\n"
           "       jupiter-tables --chart FILE.svg|.pdf|.png --from TIME --to TIME [--moon NAME,...]\n"
           "       common options: [--ephemeris short|jpl] [--delta-t SECONDS] [--csv | --json]\n"
           "                       [--columns NAME,...|all] [--moons] [--radio-sources FILE]\n"
           "                       [--site LAT,LON[,HEIGHT]] [--zone NAME]\n"
           "                       [--visible [MIN_ALT[,MAX_SUN_ALT]]] [--digits N] [--threads N]\n"
           "\n"
           "The physical ephemeris of Jupiter: central meridians in System I, II and III,\n"
           "geometric and corrected for phase, the axis, the declinations of the Earth and\n"
           "the Sun, the size, phase and brightness, for one instant (default: now), for a\n"
           "table of instants, or at the transits of a longitude across the central meridian.\n"
           "\n"
           "  --at TIME          one instant\n"
           "  --from, --to TIME  the range of a table or of a transit search (both ends included)\n"
           "  --step DURATION    the step of a table: a number with s, m, h or d (default 1h)\n"
           "  --transit DEG      list the times the longitude crosses the central meridian\n"
           "  --system S         the rotation system of that longitude (default II)\n"
           "  --drift DEG        its drift in degrees per 30 days, counted from --epoch; positive:\n"
           "                     the longitude increases with time\n"
           "  --events           list the Galilean moons' transits, shadow transits, eclipses and\n"
           "                     occultations: the instants their centres (or shadows') cross\n"
           "                     Jupiter's outline, the spheroid of 71492 x 66854 km seen from the\n"
           "                     Earth (or the Sun, for its shadow, a cylinder); no penumbra, no\n"
           "                     atmosphere, so published times may differ by a minute or two\n"
           "  --moon LIST        the moons of --events or --chart: io,europa,ganymede,callisto\n"
           "  --kind LIST        the events listed: transit,shadow,eclipse,occultation\n"
           "  --chart FILE       draw the moons' X against time for the range (at most 32 days)\n"
           "  --moons            add the twelve columns io_x ... callisto_z\n"
           "  --radio-sources F  the boxes of the radio_source column (default: the installed\n"
           "                     radio-sources.csv, after Carr, Desch and Alexander 1983)\n"
           "  --ephemeris NAME   jpl: JPL's DE431 through the Swiss Ephemeris (the default where\n"
           "                     built in), and JPL's satellite ephemeris for the moons from 1800\n"
           "                     to 2200; short: the short series of the interactive program;\n"
           "                     otherwise the moons from the L1.2 theory\n"
           "  --delta-t SECONDS  TT - UT to use instead of the built-in value\n"
           "  --csv              CSV (RFC 4180) with one header row\n"
           "  --json             a JSON array of one object per row, numbers unrounded\n"
           "  --columns LIST     the columns to write, in this order; all: every one\n"
           "  --site LAT,LON[,HEIGHT]  the observer's place: geodetic latitude and longitude in\n"
           "                     degrees, north and east positive (ISO 6709), height in metres\n"
           "                     (default 0), such as 52.52,13.405,34; else JUPITER_SITE\n"
           "  --visible [MIN_ALT[,MAX_SUN_ALT]]  only what the site sees: Jupiter at least\n"
           "                     MIN_ALT degrees up (default 10) with the Sun below MAX_SUN_ALT\n"
           "                     (default -6); for --nights, the limits of the window\n"
           "  --nights           for each night (noon to noon, local mean time): the Sun's\n"
           "                     setting and rising, Jupiter's rising, meridian passage and\n"
           "                     setting, and the window in which it can be observed\n"
           "  --zone NAME        write times in an IANA zone (Europe/Berlin, UTC, or local: TZ\n"
           "                     or the system's zone), and read times without an offset there\n"
           "  --digits N         the decimals of every number in text and CSV\n"
           "  --threads N        threads computing the listing: default JUPITER_THREADS, else\n"
           "                     every processor; the output is the same on any number\n"
           "  --help (-h), --version\n"
           "\n"
           "TIME is ISO 8601 with a zone: 2026-12-23T21:30Z, 2026-12-23T22:30:00+01:00, or now.\n"
           "A time without Z or an offset is read in the zone of --zone, and refused without it.\n"
           "Output times are UTC, or with --zone on that zone's clock with its offset.\n"
           "One run writes at most "
        << largestRowCount
        << " rows.\n"
           "\n"
           "TT - UT: from 1972 on, 32.184 s + TAI - UTC from ERFA's leap-second table\n"
           "(eraDat) while ERFA vouches for it; before 1972 Delta T from the polynomials of\n"
           "F. Espenak and J. Meeus, Five Millennium Canon of Solar Eclipses (NASA/TP-2006-\n"
           "214141); after the table the same polynomials, shifted to meet its last value.\n"
           "The column delta_t_source names the source of each value.\n"
           "\n"
           "Columns (* only when named in --columns; --moons names the twelve X, Y, Z):\n";
    printColumns(out, transitColumns());
    out << "alt, az and sun_alt need the site. On a terminal the text table shows a few columns.\n"
           "\nColumns of --events:\n";
    printColumns(out, eventColumns());
    out << "\nColumns of --nights (times in full in CSV and JSON, HH:MM in text):\n";
    // The night columns depend on the output format, since the text table shortens the times to
    // HH:MM; the help describes the CSV set, and the heading tells of the difference.
    printColumns(out, nightColumns(OutputFormat::csv));
    out << "\nExit status: 0 done, 1 failure (such as output that cannot be written), 2 bad usage,\n"
           "128 + the signal's number after SIGINT, SIGTERM or SIGHUP (the last row written is whole).\n";
}

// The calendar year of an instant, with the time of day dropped: 2026-12-31T23:59Z still counts as
// 2026. Both year checks below use it, so they judge a range by whole years.
int yearOf(UtcInstant instant) {
    return timekeeping::civilDateFromUnixDays(timekeeping::splitIntoDayAndTime(instant).daysFromUnixEpoch).year;
}

// One line when the listing leaves the years the position source vouches for.
void warnOutsideTheVouchedYears(const TablesRequest& request, const ephemeris::positions::PositionSource& source,
                                std::ostream& errors) {
    // Only the two ends of the range are looked at; what lies between them needs no test of its
    // own.
    const auto [first, last] = coveredInstants(request);
    const ephemeris::positions::VouchedYears years = source.vouchedYears();
    if (years.holds(yearOf(first), yearOf(last))) return;
    // Goes to the error stream, so the listing itself stays fit for a script to read, and the exit
    // status is not changed by it.
    errors << programName << ": warning: the " << source.name() << " positions are vouched for from " << years.from
           << " to " << years.to << "; beyond, " << years.beyond << " (see jupiter-tables(1))\n";
}

// A listing that leaves the years the position source can compute is refused
// before anything is written.
void refuseBeyondTheAnsweredYears(const TablesRequest& request, const ephemeris::positions::PositionSource& source) {
    const auto [first, last] = coveredInstants(request);
    const ephemeris::positions::YearSpan years = source.answeredYears();
    // The same test as for the vouched years, but against the years the source can answer for at
    // all.
    if (years.holds(yearOf(first), yearOf(last))) return;
    using timekeeping::earliestYear, timekeeping::latestYear;
    // The span named is the part the source and the program's calendar share: the later of the two
    // beginnings and the earlier of the two ends. years.to is taken as the first year out of
    // reach, hence the 1 subtracted: a source with to at 3000 is said to reach 2999, or latestYear
    // if that is earlier. As a UsageError this ends in exit status 2.
    throw UsageError("the " + std::string(source.name()) + " positions reach only the years " +
                     std::to_string(std::max(years.from, earliestYear)) + " to " +
                     std::to_string(std::min(years.to - 1, latestYear)) + "; --ephemeris short reaches " +
                     std::to_string(earliestYear) + " to " + std::to_string(latestYear));
}

}  // namespace

// Everything that can fail stands inside the try block, the parsing included, so a std::exception
// from any step becomes a message and a status instead of leaving the function. An exception of a
// type that no handler names would still pass through to the caller.
int runTables(std::span<const std::string_view> arguments, timekeeping::UtcInstant now, OutputSink& out,
              std::ostream& errors, const PendingSignal& pendingSignal, const ProgramEnvironment& environment) {
    try {
        const TablesRequest request = parseArguments(arguments, now, environment);
        if (request.mode == Mode::help) {
            // printHelp writes to a std::ostream and the sink takes finished text, so the help is
            // gathered first and handed over in one write. Neither help nor version builds a
            // RunContext, so they touch no position source.
            std::ostringstream help;
            printHelp(help);
            out.write(help.str());
        } else if (request.mode == Mode::version) {
            out.write(std::string(programName) + " " + JUPITER_VERSION + "\n");
        } else {
            // The main thread's context; each worker thread builds its own.
            const RunContext run(request, errors);
            const ephemeris::positions::PositionSource& positions = run.sources().positions();
            // The refusal comes before the warning, so a range that is refused gives the one error
            // and no warning beside it. Both come before writeListing, while nothing has been
            // written to the output yet.
            refuseBeyondTheAnsweredYears(request, positions);
            warnOutsideTheVouchedYears(request, positions, errors);
            // A result other than 0 is the number of the signal that ended the listing, and gives
            // the status a shell would show: 130 for SIGINT, which is 2, and 143 for SIGTERM,
            // which is 15.
            if (const int signal = writeListing(request, run, out, pendingSignal)) return 128 + signal;
        }
        // Reached after help, after version and after a listing that no signal cut short.
        return exitSuccess;
    } catch (const UsageError& error) {
        errors << programName << ": " << error.what() << "\n";
        return exitUsage;
    } catch (const formatting::OutputFailed& failure) {
        errors << programName << ": cannot write the output: " << failure.what() << "\n";
        return exitFailure;
    } catch (const std::exception& error) {
        errors << programName << ": " << error.what() << "\n";
        return exitFailure;
    }
}

}  // namespace jupiter::tables
