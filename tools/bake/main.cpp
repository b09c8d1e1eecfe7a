// brasswick-bake: turns the art sources into the game's assets. README.md beside this file gives the
// source formats and what each command writes.
#include "bake/bake_error.h"
#include "bake/contact_sheet.h"
#include "bake/fonts.h"
#include "bake/library.h"
#include "bake/picture.h"

#include <fmt/core.h>
#include <libxml/parser.h>
#include <CLI/CLI.hpp>

#include <cstdio>

namespace {

// Options are bound by reference to the locals declared beside them, so parsing fills those in and
// the chosen command reads them afterwards. Faults in the sources travel up to main as exceptions.
int bake(int argc, char** argv) {
    using namespace bw::bake;
    CLI::App app{"Bakes Brasswick's art into its assets"};
    // Exactly one command must be given, so the chain of tests below needs no final else.
    app.require_subcommand(1);

    LibrarySpec plan;
    std::string zipPath;
    CLI::App* library = app.add_subcommand("library", "bake one animation library into a zip archive");
    library->add_option("--source", plan.sourceFolders, "a folder of sheets and symbol files (repeatable)");
    library->add_option("--rigs", plan.rigFolder, "the folder of shared rigs")->required();
    library->add_option("--frame-rate", plan.frameRate, "frames per second of every movie")->required();
    // Stays at 4 when not given; readSources raises anything below 1 to 1.
    library->add_option("--jobs", plan.jobs, "threads that render sheets");
    library->add_option("--out", zipPath, "the archive to write")->required();
    library->add_option("--cache", plan.cacheFolder, "a folder that keeps rendered sheets for the next bake");

    std::string sheetFile, pictureOut;
    double density = 2;
    CLI::App* picture = app.add_subcommand("picture", "bake a whole sheet into a loose PNG or JPEG");
    picture->add_option("sheet", sheetFile)->required();
    picture->add_option("out", pictureOut)->required();
    picture->add_option("--scale", density, "pixels per point");

    std::string fontConfig, fontFace, fontOut;
    CLI::App* fonts = app.add_subcommand("fonts", "cut the bitmap fonts");
    fonts->add_option("--config", fontConfig)->required();
    fonts->add_option("--face", fontFace)->required();
    fonts->add_option("--out", fontOut, "the fonts folder")->required();

    std::string symbol, sheetOut;
    double sheetScale = 1;
    int every = 1;
    CLI::App* sheet = app.add_subcommand("sheet", "draw a contact sheet of one symbol");
    // Shares the plan with the library command, which is harmless as only one of them runs.
    // Without options for jobs or cache here, the sheets are rendered anew on the default number
    // of threads.
    sheet->add_option("--source", plan.sourceFolders)->required();
    sheet->add_option("--rigs", plan.rigFolder)->required();
    sheet->add_option("--scale", sheetScale, "pixels per point");
    sheet->add_option("--every", every, "draw only each n-th frame, and the labelled ones");
    sheet->add_option("symbol", symbol)->required();
    sheet->add_option("out", sheetOut)->required();

    // On a bad command line, or a request for help, this macro prints the message and returns from
    // the function with CLI11's exit code.
    CLI11_PARSE(app, argc, argv);
    // libxml2 wants its global state set up on one thread before others use it, so this comes
    // before readSources starts its workers.
    xmlInitParser();
    if (*library) {
        // The sources are read and checked in full before the archive is opened, so a fault in
        // them leaves an earlier archive untouched.
        writeArchive(readSources(plan), plan.frameRate, zipPath);
    } else if (*picture) {
        bakePicture(sheetFile, pictureOut, density);
    } else if (*fonts) {
        bakeFonts(fontConfig, fontFace, fontOut);
    } else if (*sheet) {
        writeFile(sheetOut, encodePng(drawContactSheet(readSources(plan), symbol, sheetScale, every)));
    }
    return 0;
}

}  // namespace

// An exception becomes one line on stderr and exit code 1, so that a calling build can stop.
int main(int argc, char** argv) {
    try {
        return bake(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brasswick-bake: %s\n", e.what());
        return 1;
    }
}
