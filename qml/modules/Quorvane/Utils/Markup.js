.pragma library

// The one way markup reaches a text item that reads its text as markup.
//
// A text item in rich or styled mode loads what its markup names (an image,
// a style sheet, a background) and reads a local file for a "file:" address
// on its own, past the engine's network access and image providers, which
// cannot refuse it. The client's markup is built from escaped parts, so none
// of that should ever be in it; this keeps it so even when an outside text
// slipped in unescaped. contained() keeps only the tags and attributes below,
// none of which loads anything, rebuilds each kept tag from its parts, and
// drops every other tag (its text stays). A "<" that starts no tag is shown
// as itself.

// Tag name -> the attributes it keeps.
var keptTags = {
    "a": ["href", "style"],
    "b": [], "i": [], "u": [], "s": [], "strong": [], "em": [], "br": [],
    "sub": [], "sup": [], "ul": [], "ol": [], "li": [],
    "p": ["align", "style"], "span": ["style"], "font": ["color"],
    "h1": ["align"], "h2": ["align"], "h3": ["align"], "h4": ["align"], "h5": ["align"], "h6": ["align"]
};

// What an attribute's value (as the text engine reads it) may be. A style
// holds no parenthesis, so no "url(…)"; a colour or an alignment is a word.
var valuePatterns = {
    "style": /^[A-Za-z0-9#:;.,%\s-]*$/,
    "color": /^#?[A-Za-z0-9]*$/,
    "align": /^[A-Za-z]*$/
};

function isSpace(c) {
    return c === " " || c === "\t" || c === "\n" || c === "\r" || c === "\f";
}

function isNameStart(c) {
    return (c >= "a" && c <= "z") || (c >= "A" && c <= "Z");
}

function isNameChar(c) {
    return isNameStart(c) || (c >= "0" && c <= "9");
}

// The value with the character references the text engine decodes.
function decoded(value) {
    var names = { "amp": "&", "lt": "<", "gt": ">", "quot": "\"", "apos": "'" };
    return value.replace(/&(#[xX][0-9A-Fa-f]+|#[0-9]+|[A-Za-z]+);/g, function(reference, body) {
        if (body.charAt(0) === "#") {
            var hex = body.charAt(1) === "x" || body.charAt(1) === "X";
            var code = parseInt(hex ? body.substring(2) : body.substring(1), hex ? 16 : 10);
            return code > 0 && code <= 0x10FFFF ? String.fromCodePoint(code) : "";
        }
        return names.hasOwnProperty(body) ? names[body] : reference;
    });
}

function escaped(value) {
    return value.replace(/&/g, "&amp;").replace(/"/g, "&quot;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
}

// The tag that starts at text[start] ("<"): what to write for it and where
// the text goes on. Null when no tag starts there.
function readTag(text, start) {
    if (text.substr(start, 4) === "<!--") {
        var close = text.indexOf("-->", start + 4);
        return { markup: "", end: close < 0 ? text.length : close + 3 };
    }
    var at = start + 1;
    var closing = text.charAt(at) === "/";
    if (closing)
        ++at;
    if (!isNameStart(text.charAt(at)))
        return null;
    var nameStart = at;
    while (at < text.length && isNameChar(text.charAt(at)))
        ++at;
    var name = text.substring(nameStart, at).toLowerCase();
    var kept = keptTags.hasOwnProperty(name) ? keptTags[name] : null;
    var markup = "<" + (closing ? "/" : "") + name;
    while (true) {
        while (at < text.length && (isSpace(text.charAt(at)) || text.charAt(at) === "/"))
            ++at;
        if (at >= text.length)
            return null;
        if (text.charAt(at) === ">")
            break;
        var attributeStart = at;
        while (at < text.length && !isSpace(text.charAt(at)) && "=>/".indexOf(text.charAt(at)) < 0)
            ++at;
        var attribute = text.substring(attributeStart, at).toLowerCase();
        while (at < text.length && isSpace(text.charAt(at)))
            ++at;
        var value = "";
        if (text.charAt(at) === "=") {
            ++at;
            while (at < text.length && isSpace(text.charAt(at)))
                ++at;
            var quote = text.charAt(at);
            if (quote === "\"" || quote === "'") {
                var end = text.indexOf(quote, at + 1);
                if (end < 0)
                    return null;
                value = text.substring(at + 1, end);
                at = end + 1;
            } else {
                var valueStart = at;
                while (at < text.length && !isSpace(text.charAt(at)) && text.charAt(at) !== ">")
                    ++at;
                value = text.substring(valueStart, at);
            }
        }
        if (closing || !kept || kept.indexOf(attribute) < 0)
            continue;
        value = decoded(value);
        if (valuePatterns.hasOwnProperty(attribute) && !valuePatterns[attribute].test(value))
            continue;
        markup += " " + attribute + "=\"" + escaped(value) + "\"";
    }
    return { markup: kept ? markup + ">" : "", end: at + 1 };
}

function contained(markup) {
    var text = markup === undefined || markup === null ? "" : String(markup);
    var result = "";
    var at = 0;
    while (at < text.length) {
        var open = text.indexOf("<", at);
        if (open < 0) {
            result += text.substring(at);
            break;
        }
        result += text.substring(at, open);
        var tag = readTag(text, open);
        if (tag) {
            result += tag.markup;
            at = tag.end;
        } else {
            result += "&lt;";
            at = open + 1;
        }
    }
    return result;
}
