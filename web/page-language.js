// The page's texts in the game's language (the table above comes from the catalogues):
// the language the game last used here, which it tells the page at each start, else the
// browser's preferred ones by the game's own rule, else English.
var salonLanguages = ['en', 'es', 'fr', 'de', 'pt_BR', 'it'];

function salonPageLanguage() {
  try {
    var stored = localStorage.getItem('salon.language');
    if (stored && salonLanguages.indexOf(stored) >= 0) return stored;
  } catch (e) {
    // Storage may be off; the browser's languages still choose.
  }
  var wanted = (navigator.languages || [navigator.language || '']).map(function (l) { return String(l).replace('-', '_'); });
  for (var i = 0; i < wanted.length; ++i) {
    if (salonLanguages.indexOf(wanted[i]) >= 0) return wanted[i];
    var part = wanted[i].split('_')[0];
    for (var j = 0; j < salonLanguages.length; ++j) if (salonLanguages[j].split('_')[0] === part) return salonLanguages[j];
  }
  return 'en';
}

// `english` in the page's language, its "%s" filled with `value`.
function salonText(english, value) {
  var table = salonPageTexts[salonPageLanguage()] || {};
  var text = table[english] || english;
  return value === undefined ? text : text.replace('%s', value);
}

// The texts written in the page itself, marked data-salon-text, in the page's language.
function salonTranslatePage() {
  document.documentElement.lang = salonPageLanguage().replace('_', '-');
  var marked = document.querySelectorAll('[data-salon-text]');
  for (var i = 0; i < marked.length; ++i) {
    var element = marked[i];
    if (!element.salonEnglish) element.salonEnglish = element.textContent;
    element.textContent = salonText(element.salonEnglish);
  }
}

// The game says which language it shows (at each start and after each change).
function salonLanguageChanged(code) {
  try {
    localStorage.setItem('salon.language', code);
  } catch (e) {
    // Not kept; the next start asks the browser again.
  }
  salonTranslatePage();
}
