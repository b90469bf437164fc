/*
 * Holds the quick-start pages as a constant array of Page values in reading order, each with a
 * title, a rich-text body and the Spot that the editor sketch marks. The bodies are HTML in raw
 * string literals. Tag text meant to be shown is written with entities such as &lt; so the text
 * browser does not parse it, and pictures are referenced as ":/qst/" resources. pages() exposes
 * the array as a span, and the window indexes it to show a page and to check its pictures.
 */
#include "tutorial/tutorial_pages.h"

#include <array>

namespace pagewick::tutorial {

namespace {

// The element type and count are deduced from the initialisers, so adding a page needs no size to
// change. The window takes its page count from pages().size(). A body must not contain the
// sequence )" because that would end its raw string. Closing tags shown to the reader must be
// written as &lt;/ so that the window's keepTagsWhole finds them. Pictures must use the exact form
// src=":/..." because that is the only form pageProblems checks.
constexpr std::array kPages{
    Page{
        "Welcome to Pagewick",
        R"(<p>Pagewick helps you write web pages by hand. You type the page source into one large
text area, and instead of typing every tag yourself you press a button or fill in a small form:
Pagewick writes the tags at the caret.</p>
<p>This quick start shows you, in five steps:</p>
<ol>
<li>typing into the text area,</li>
<li>the tag buttons,</li>
<li>the tab pages,</li>
<li>previewing in your web browser,</li>
<li>saving your page.</li>
</ol>
<p>Keep the editor (its caption reads &ldquo;Halvorn Software's Scrivly Version&nbsp;2.4&rdquo;)
open beside this window and try each step. Press <b>Next</b> to begin.</p>)",
        Spot::WholeWindow,
    },
    Page{
        "Step 1: Type into the text area",
        R"(<p>The big blue area on the left of the window is your page. Click into it and type,
for example:</p>
<p class="code"><code>&lt;HTML&gt;&lt;BODY&gt;Hello!&lt;/BODY&gt;&lt;/HTML&gt;</code></p>
<p>Press <b>Enter</b> to start a new line. The <b>Tab</b> key does not type a tab here:
it moves on to the next control. Click into the text area again to go on typing.</p>
<p>The <b>Edit</b> menu offers Cut, Copy, Paste, Undo and Select All. Undo takes back your
own typing, cutting and pasting, but not the text a button has written.</p>)",
        Spot::TextArea,
    },
    Page{
        "Step 2: Press a tag button",
        R"(<p>The tag toolbar is the block of small buttons at the top right. Click where a tag
belongs and press <b>Bold</b>: Pagewick writes <code>&lt;B&gt;&lt;/B&gt;</code> at the
caret, and you type your text between the two tags. If text is selected, the pair replaces it.</p>
<p>To wrap text instead, check <b>Program &gt; Settings &gt; Cut and Paste for me</b>.
Then select a word such as <i>hello</i> and press <b>Bold</b> to get
<code>&lt;B&gt;hello&lt;/B&gt;</code>. This goes through the clipboard: with nothing
selected, the clipboard's text lands between the tags.</p>
<p><b>Start&lt;&gt;</b> opens a panel that writes the start of a page;
<b>End&nbsp;&lt;&gt;</b> writes <code>&lt;/BODY&gt;&lt;/HTML&gt;</code>.</p>)",
        Spot::TagToolbar,
    },
    Page{
        "Step 3: Use a tab page",
        R"(<p>Under the tag toolbar lie twelve tab pages of small forms: HTML, FORMS, Frames /
Sound, JSCRIPT and more. Fill in the fields, press the button beside them, and the tag
appears at the caret.</p>
<p>Try the <b>HTML</b> tab: with <code>some.jpg</code> in the field beside
<b>Picture</b>, press <b>Picture</b> to get <code>&lt;IMG&nbsp;SRC="some.jpg"&gt;</code>.
Double-click a file field to choose the file in a dialog.</p>
<p>Only a few tabs fit in their row. Use the arrows beside them, or the <b>Parts</b> menu,
which jumps straight to any of the twelve pages.</p>
<p>A few buttons write a whole example page. A warning asks first, because the page
replaces your text.</p>)",
        Spot::TabPages,
    },
    Page{
        "Step 4: Preview in your browser",
        R"(<p>To see your page as its readers will, press the globe button
<img src=":/qst/open_in_browser.png" width="20" height="20" align="middle">
<b>Open in browser</b> at the right end of the toolbar above the text area.</p>
<p>Pagewick writes the whole text to the file <code>test.htm</code> in its working folder
and opens that file in your web browser. Change the text and press the button again to see
the new version.</p>
<p>A preview does not save your page, and <code>test.htm</code> is overwritten each time.
Rest the mouse on any toolbar button to see its name.</p>)",
        Spot::BrowserButton,
    },
    Page{
        "Step 5: Save your page",
        R"(<p>Choose <b>File &gt; Save As</b>, give your page a name and pick its type:</p>
<ul>
<li><b>HTML</b> (*.html) or <b>HTM</b> (*.htm) for a web page,</li>
<li><b>TEXT</b> (*.txt) for plain text,</li>
<li><b>HTA</b> (*.hta) for an HTML application made on the HTA tab.</li>
</ul>
<p>From then on <b>File &gt; Save</b> or the disk button
<img src=":/qst/save.png" width="20" height="20" align="middle"> on the toolbar writes to the
same file without asking; for a page that has never been saved it asks for a name, like Save
As. <b>File &gt; Open</b> loads a saved page back into the text area.</p>)",
        Spot::FileMenu,
    },
    Page{
        "You're ready",
        R"(<p>That is all it takes to write your first page: type, press tag buttons, fill in
tab pages, preview and save.</p>
<p>Whenever you need more, press the <img src=":/qst/help.png" width="20" height="20"
align="middle"> <b>?</b> button on the toolbar, or choose <b>Program &gt; Help</b>. It opens
<code>help.htm</code>, which describes every button, tab page and setting.</p>
<p><b>Program &gt; Settings</b> changes the text area's colour and font, word wrap and
the layout for your screen's size. To take this tour again, choose
<b>Program &gt; Tutorial &gt; Quickstart</b>.</p>
<p>Enjoy writing your pages!</p>)",
        Spot::HelpButton,
    },
};

} // namespace

// The span views an array with static storage, so it stays valid for the whole run.
std::span<const Page> pages() {
    return kPages;
}

} // namespace pagewick::tutorial
