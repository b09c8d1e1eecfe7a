/*
 * Turns an SVG sheet into a list of parts and then into pixels. libxml2 parses the sheet, and
 * outlineOf takes the view box and the named groups from the tree; librsvg measures and draws.
 * SheetRenderer takes the outline before its first render, because each render rewrites the root
 * of the kept tree to frame one part. A part is measured on the untouched handle, drawn through a
 * view of its own box, then cropped to its visible pixels with its joint moved along. Errors end
 * in fail, and the code after such a call counts on it not returning.
 */
#include "bake/sheet.h"

#include "bake/bake_error.h"

#include <fmt/format.h>
#include <gio/gio.h>
#include <librsvg/rsvg.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

namespace bw::bake {

// Both deleters are defined here because the header only forward-declares the library types. A
// librsvg handle is a GObject, so its reference is dropped rather than the memory freed.
void RsvgDeleter::operator()(_RsvgHandle* h) const { g_object_unref(h); }
void XmlDocDeleter::operator()(_xmlDoc* d) const { xmlFreeDoc(d); }

namespace {

// Shapes may stray a little outside what librsvg reports as drawn (filters, antialiasing).
constexpr double kMarginPoints = 2;
// Points across the viewport that a part is measured through.
constexpr double kMeasuringViewport = 64;

// A missing attribute and an empty one both come back as an empty string, so callers treat them
// alike. xmlGetProp hands over a copy, which has to be released with xmlFree.
std::string attribute(xmlNode* node, const char* name) {
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    if (!value) return {};
    std::string text(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

// No transform puts the joint at (0, 0). "translate(12, -3.5)" gives {12, -3.5}, and
// "translate(12)" gives {12, 0}, since SVG takes a missing Y as zero. The whole text must match,
// so a second transform after the first is refused.
Pair parseTranslate(const std::string& file, int line, const std::string& transform) {
    if (transform.empty()) return {0, 0};
    static const std::regex translate(
        R"(\s*translate\(\s*(-?[0-9.]+(?:e-?[0-9]+)?)(?:\s*[, ]\s*(-?[0-9.]+(?:e-?[0-9]+)?))?\s*\)\s*)");
    std::smatch m;
    if (!std::regex_match(transform, m, translate))
        fail(file, line, "a part may only be moved with translate(X Y), not \"" + transform + "\"");
    return {std::stod(m[1].str()), m[2].matched ? std::stod(m[2].str()) : 0.0};
}

// "T" for four equal edges or "T R B L", whole points.
std::array<int, 4> parseFrame(const std::string& file, int line, const std::string& id,
                              const std::string& text) {
    if (text.empty()) return {};
    std::istringstream in(text);
    std::vector<int> edges;
    for (int v = 0; in >> v;) edges.push_back(v);
    // The loop also stops at text that is not an integer, and only reaching the end of the input
    // tells the two apart: "4 4 x" and "2.5" leave characters unread and are refused.
    const bool whole = in.eof() && (edges.size() == 1 || edges.size() == 4);
    if (!whole || std::any_of(edges.begin(), edges.end(), [](int v) { return v < 0; }))
        fail(file, line,
             "part \"" + id + "\": data-frame is \"" + text + "\", not T or T R B L in whole points");
    if (edges.size() == 1) return {edges[0], edges[0], edges[0], edges[0]};
    return {edges[0], edges[1], edges[2], edges[3]};
}

std::unique_ptr<RsvgHandle, RsvgDeleter> openHandle(const std::string& file) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
    if (!handle) {
        // The message is copied before g_clear_error frees the error that owns it.
        std::string what = error ? error->message : "cannot read";
        g_clear_error(&error);
        fail(file, 0, what);
    }
    return std::unique_ptr<RsvgHandle, RsvgDeleter>(handle);
}

}  // namespace

namespace {

// libxml2 may not fetch anything over the network and prints nothing itself; its last error
// supplies the line and a message cut to 200 characters.
std::unique_ptr<xmlDoc, XmlDocDeleter> parseSheet(const std::string& file) {
    std::unique_ptr<xmlDoc, XmlDocDeleter> doc(
        xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!doc) {
        const xmlError* e = xmlGetLastError();
        fail(file, e ? e->line : 0, e && e->message ? std::string(e->message).substr(0, 200) : "not XML");
    }
    return doc;
}

SheetOutline outlineOf(const std::string& file, xmlDoc* doc) {
    xmlNode* root = xmlDocGetRootElement(doc);
    if (!root || std::string(reinterpret_cast<const char*>(root->name)) != "svg") fail(file, 0, "not an SVG");
    SheetOutline sheet;
    sheet.file = file;
    const std::string viewBox = attribute(root, "viewBox");
    double vb[4];
    // Each separator needs at least one space or comma, and the skipped separators do not count
    // towards the four. A zero or negative size is refused here because render later divides by
    // the larger side.
    if (std::sscanf(viewBox.c_str(), "%lf%*[ ,]%lf%*[ ,]%lf%*[ ,]%lf", &vb[0], &vb[1], &vb[2], &vb[3]) != 4 ||
        vb[2] <= 0 || vb[3] <= 0)
        fail(file, xmlGetLineNo(root), "the sheet needs a viewBox with a size");
    sheet.viewOrigin = {vb[0], vb[1]};
    sheet.size = {vb[2], vb[3]};
    std::set<std::string> seen;
    // Only direct children of the root are looked at, so a group nested in a part stays a piece of
    // that part. Groups without an id are passed over.
    for (xmlNode* n = root->children; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE || std::string(reinterpret_cast<const char*>(n->name)) != "g")
            continue;
        const std::string id = attribute(n, "id");
        if (id.empty()) continue;
        const int line = static_cast<int>(xmlGetLineNo(n));
        // Ids must be unique because a part is drawn by looking up "#id" in the sheet.
        if (!seen.insert(id).second) fail(file, line, "part \"" + id + "\" appears twice");
        int density = kPixelsPerPoint;
        if (const std::string d = attribute(n, "data-density"); !d.empty()) {
            if (d != "1" && d != std::to_string(kPixelsPerPoint))
                fail(file, line,
                     fmt::format("part \"{}\": data-density is \"{}\", not 1 or {}", id, d, kPixelsPerPoint));
            density = std::stoi(d);
        }
        sheet.parts.push_back({id, parseTranslate(file, line, attribute(n, "transform")), line, density,
                               parseFrame(file, line, id, attribute(n, "data-frame"))});
    }
    return sheet;
}

}  // namespace

// The temporary tree lives until the end of this full expression, and the outline holds copies of
// its strings, so nothing points into the freed tree.
SheetOutline readSheet(const std::string& file) { return outlineOf(file, parseSheet(file).get()); }

// Members are initialised in the order the class declares them, so doc_ must stay declared before
// outline_, which is read from it.
SheetRenderer::SheetRenderer(const std::string& file)
    : doc_(parseSheet(file)), outline_(outlineOf(file, doc_.get())), handle_(openHandle(file)) {}

// Overwrites the root's attributes in doc_, so the tree keeps the last view asked for; the sheet's
// real size and origin must be taken from outline_. Width and height equal the view box, which
// leaves one unit of the view at one point.
std::unique_ptr<RsvgHandle, RsvgDeleter> SheetRenderer::openView(double x, double y, double width,
                                                                 double height) {
    xmlNode* root = xmlDocGetRootElement(doc_.get());
    const auto set = [root](const char* name, const std::string& value) {
        xmlSetProp(root, reinterpret_cast<const xmlChar*>(name),
                   reinterpret_cast<const xmlChar*>(value.c_str()));
    };
    set("viewBox", fmt::format("{} {} {} {}", x, y, width, height));
    set("width", fmt::format("{}", width));
    set("height", fmt::format("{}", height));
    xmlChar* text = nullptr;
    int length = 0;
    xmlDocDumpMemory(doc_.get(), &text, &length);
    GInputStream* stream = g_memory_input_stream_new_from_data(text, length, nullptr);
    // The base file lets relative references in the sheet resolve as they would if it were opened
    // from disk.
    GFile* base = g_file_new_for_path(outline_.file.c_str());
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
    g_object_unref(base);
    g_object_unref(stream);
    // The stream only borrows this buffer, so it is freed after the synchronous load has finished
    // reading.
    xmlFree(text);
    if (!handle) {
        std::string what = error ? error->message : "cannot read";
        g_clear_error(&error);
        fail(outline_.file, 0, what);
    }
    return std::unique_ptr<RsvgHandle, RsvgDeleter>(handle);
}

Part SheetRenderer::render(const PartOutline& p) {
    const std::string& file = outline_.file;
    // librsvg gives a layer's geometry in the sheet's points whatever the viewport, but sizes the
    // surfaces that it measures and filters on by the viewport: on a large sheet each part took
    // seconds. So a part is measured through a small viewport and drawn from a copy of the sheet whose
    // view is the part's own box.
    const double measure = kMeasuringViewport / std::max(outline_.size[0], outline_.size[1]);
    // The longer side becomes 64 and the proportions stay: a sheet of 1280 by 640 is measured
    // through 64 by 32.
    const RsvgRectangle small{0, 0, outline_.size[0] * measure, outline_.size[1] * measure};
    const std::string layer = "#" + p.id;
    RsvgRectangle ink{}, logical{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(handle_.get(), layer.c_str(), &small, &ink, &logical, &error)) {
        std::string what = error ? error->message : "cannot measure";
        g_clear_error(&error);
        fail(file, p.line, "part \"" + p.id + "\": " + what);
    }
    if (ink.width <= 0 || ink.height <= 0) fail(file, p.line, "part \"" + p.id + "\" draws nothing");
    const double k = p.density;
    const double left = ink.x - kMarginPoints, top = ink.y - kMarginPoints;
    // Rounding up keeps the margin whole. Ink 10.3 wide at density 2 needs 14.3 * 2 = 28.6, so 29
    // pixels; the view is then widened to 29 / 2 = 14.5 points to keep the scale exactly 2.
    Surface full = makeSurface(static_cast<int>(std::ceil((ink.width + 2 * kMarginPoints) * k)),
                               static_cast<int>(std::ceil((ink.height + 2 * kMarginPoints) * k)));
    const double width = widthOf(full) / k, height = heightOf(full) / k;
    const auto view = openView(outline_.viewOrigin[0] + left, outline_.viewOrigin[1] + top, width, height);
    const RsvgRectangle viewport{0, 0, width, height};
    cairo_t* cr = cairo_create(full.get());
    cairo_scale(cr, k, k);
    const bool ok = rsvg_handle_render_layer(view.get(), cr, layer.c_str(), &viewport, &error);
    cairo_destroy(cr);
    if (!ok) {
        std::string what = error ? error->message : "cannot render";
        g_clear_error(&error);
        fail(file, p.line, "part \"" + p.id + "\": " + what);
    }
    // The joint is in the sheet's coordinates, while ink is counted from the view box's corner,
    // hence the origin taken off. With origin 0, ink.x 20 and density 2, left is 18 and a joint at
    // x 25 lands on pixel 14.
    const Pair joint{(p.joint[0] - outline_.viewOrigin[0] - left) * k,
                     (p.joint[1] - outline_.viewOrigin[1] - top) * k};
    PixelRect seen = opaqueBounds(full);
    const bool clear = seen.width == 0;
    if (clear) {
        // Invisible on purpose (a hit box, a button's plate): keep the box of its shapes.
        const int margin = static_cast<int>(std::lround(kMarginPoints * k));
        seen = {margin, margin, std::max(1, static_cast<int>(std::lround(ink.width * k))),
                std::max(1, static_cast<int>(std::lround(ink.height * k)))};
    }
    std::array<int, 4> frame{};
    // Edge widths go from points to pixels: 3 points at density 2 become 6.
    for (std::size_t i = 0; i < frame.size(); ++i) frame[i] = p.frame[i] * static_cast<int>(k);
    return {p.id, crop(full, seen), {joint[0] - seen.x, joint[1] - seen.y}, {file, p.line}, clear, p.density,
            frame};
}

// The file is opened twice, by libxml2 for its size and by librsvg for drawing. The surface is
// rounded to whole pixels but the viewport is not: 100.3 points at 1.5 give 150 pixels and a
// viewport of 150.45.
Surface renderWholeSheet(const std::string& file, double pixelsPerPoint) {
    const SheetOutline outline = readSheet(file);
    auto handle = openHandle(file);
    Surface out = makeSurface(static_cast<int>(std::lround(outline.size[0] * pixelsPerPoint)),
                              static_cast<int>(std::lround(outline.size[1] * pixelsPerPoint)));
    cairo_t* cr = cairo_create(out.get());
    const RsvgRectangle viewport{0, 0, outline.size[0] * pixelsPerPoint, outline.size[1] * pixelsPerPoint};
    GError* error = nullptr;
    const bool ok = rsvg_handle_render_document(handle.get(), cr, &viewport, &error);
    cairo_destroy(cr);
    if (!ok) {
        std::string what = error ? error->message : "cannot render";
        g_clear_error(&error);
        fail(file, 0, what);
    }
    return out;
}

}  // namespace bw::bake
