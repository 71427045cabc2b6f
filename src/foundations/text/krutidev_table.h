#pragma once

#include <string_view>
#include <utility>

namespace nursery {

/// Unicode sequences and their legacy glyphs, in the order in which they are replaced: longer sequences come before
/// their parts.
// clang-format off
inline constexpr std::pair<std::u32string_view, std::u32string_view> krutidevTable[] = {
    {U"\u2018", U"^"},                   {U"\u2019", U"*"},                   {U"\u201c", U"\u00de"},
    {U"\u201d", U"\u00df"},              {U"(", U"\u00bc"},                   {U")", U"\u00bd"},
    {U"{", U"\u00bf"},                   {U"}", U"\u00c0"},                   {U"=", U"\u00be"},
    {U"\u0964", U"A"},                   {U"?", U"\\\\"},                     {U"-", U"&"},
    {U"\u00b5", U"&"},                   {U"\u0970", U"\u0152"},              {U",", U"]"},
    {U".", U"-"},                        {U"\u094d ", U"~ "},                 {U"\u0966", U"\u00e5"},
    {U"\u0967", U"\u0192"},              {U"\u0968", U"\u201e"},              {U"\u0969", U"\u2026"},
    {U"\u096a", U"\u2020"},              {U"\u096b", U"\u2021"},              {U"\u096c", U"\u02c6"},
    {U"\u096d", U"\u2030"},              {U"\u096e", U"\u0160"},              {U"\u096f", U"\u2039"},
    {U"x", U"\u00db"},                   {U"\u092b\u093c\u094d", U"\u00b6"},  {U"\u0915\u093c", U"d"},
    {U"\u0916\u093c", U"[k"},            {U"\u0917\u093c", U"x"},             {U"\u091c\u093c\u094d", U"T"},
    {U"\u091c\u093c", U"t"},             {U"\u0921\u093c", U"M+"},            {U"\u0922\u093c", U"<+"},
    {U"\u092b\u093c", U"Q"},             {U"\u092f\u093c", U";"},             {U"\u0931", U"j"},
    {U"\u0929", U"u"},                   {U"\u0924\u094d\u0924\u094d", U"\u00d9"}, {U"\u0924\u094d\u0924", U"\u00d9k"},
    {U"\u0915\u094d\u0924", U"Dr"},      {U"\u0926\u0943", U"\u2013"},        {U"\u0915\u0943", U"\u2014"},
    {U"\u0939\u094d\u0928", U"\u00e0"},  {U"\u0939\u094d\u092f", U"\u00e1"},  {U"\u0939\u0943", U"\u00e2"},
    {U"\u0939\u094d\u092e", U"\u00e3"},  {U"\u0939\u094d\u0930", U"\u00baz"}, {U"\u0939\u094d", U"\u00ba"},
    {U"\u0926\u094d\u0926", U"\u00ed"},  {U"\u0915\u094d\u0937\u094d", U"{"}, {U"\u0915\u094d\u0937", U"{k"},
    {U"\u0924\u094d\u0930\u094d", U"\u00ab"}, {U"\u0924\u094d\u0930", U"="},       {U"\u091c\u094d\u091e", U"K"},
    {U"\u091b\u094d\u092f", U"N\u00ee"}, {U"\u091f\u094d\u092f", U"V\u00ee"}, {U"\u0920\u094d\u092f", U"B\u00ee"},
    {U"\u0921\u094d\u092f", U"M\u00ee"}, {U"\u0922\u094d\u092f", U"<\u00ee"}, {U"\u0926\u094d\u092f", U"|"},
    {U"\u0926\u094d\u0935", U"}"},       {U"\u0936\u094d\u0930", U"J"},       {U"\u091f\u094d\u0930", U"V\u00aa"},
    {U"\u0921\u094d\u0930", U"M\u00aa"}, {U"\u0922\u094d\u0930", U"<\u00aa\u00aa"}, {U"\u091b\u094d\u0930", U"N\u00aa"},
    {U"\u0915\u094d\u0930", U"\u00d8"},  {U"\u092b\u094d\u0930", U"\u00dd"},  {U"\u0926\u094d\u0930", U"\u00e6"},
    {U"\u092a\u094d\u0930", U"\u00e7"},  {U"\u0917\u094d\u0930", U"xz"},      {U"\u0930\u0941", U"#"},
    {U"\u0930\u0942", U":"},             {U"\u094d\u0930", U"z"},             {U"\u0913", U"vks"},
    {U"\u0914", U"vkS"},                 {U"\u0906", U"vk"},                  {U"\u0905", U"v"},
    {U"\u0908", U"bZ"},                  {U"\u0907", U"b"},                   {U"\u0909", U"m"},
    {U"\u090a", U"\u00c5"},              {U"\u0910", U",s"},                  {U"\u090f", U","},
    {U"\u090b", U"_"},                   {U"\u0915\u094d", U"D"},             {U"\u0915", U"d"},
    {U"\u0915\u094d\u0915", U"\u00f4"},  {U"\u0916\u094d", U"["},             {U"\u0916", U"[k"},
    {U"\u0917\u094d", U"X"},             {U"\u0917", U"x"},                   {U"\u0918\u094d", U"?"},
    {U"\u0918", U"?k"},                  {U"\u0919", U"\u00b3"},              {U"\u091a\u0948", U"pkS"},
    {U"\u091a\u094d", U"P"},             {U"\u091a", U"p"},                   {U"\u091b", U"N"},
    {U"\u091c\u094d", U"T"},             {U"\u091c", U"t"},                   {U"\u091d\u094d", U"\u00f7"},
    {U"\u091d", U">"},                   {U"\u091e", U"\u00a5"},              {U"\u091f\u094d\u091f", U"\u00ea"},
    {U"\u091f\u094d\u0920", U"\u00eb"},  {U"\u091f", U"V"},                   {U"\u0920", U"B"},
    {U"\u0921\u094d\u0921", U"\u00ec"},  {U"\u0921\u094d\u0922", U"\u00ef"},  {U"\u0921", U"M"},
    {U"\u0922", U"<"},                   {U"\u0923\u094d", U"."},             {U"\u0923", U".k"},
    {U"\u0924\u094d", U"R"},             {U"\u0924", U"r"},                   {U"\u0925\u094d", U"F"},
    {U"\u0925", U"Fk"},                  {U"\u0926\u094d\u0927", U")"},       {U"\u0926", U"n"},
    {U"\u0927\u094d", U"/"},             {U"\u0927", U"/k"},                  {U"\u0928\u094d", U"U"},
    {U"\u0928", U"u"},                   {U"\u092a\u094d", U"I"},             {U"\u092a", U"i"},
    {U"\u092b\u094d", U"\u00b6"},        {U"\u092b", U"Q"},                   {U"\u092c\u094d", U"C"},
    {U"\u092c", U"c"},                   {U"\u092d\u094d", U"H"},             {U"\u092d", U"Hk"},
    {U"\u092e\u094d", U"E"},             {U"\u092e", U"e"},                   {U"\u092f\u094d", U"\u00b8"},
    {U"\u092f", U";"},                   {U"\u0930", U"j"},                   {U"\u0932\u094d", U"Y"},
    {U"\u0932", U"y"},                   {U"\u0933", U"G"},                   {U"\u0935\u094d", U"O"},
    {U"\u0935", U"o"},                   {U"\u0936\u094d", U"'"},             {U"\u0936", U"'k"},
    {U"\u0937\u094d", U"\""},            {U"\u0937", U"\"k"},                 {U"\u0938\u094d", U"L"},
    {U"\u0938", U"l"},                   {U"\u0939", U"g"},                   {U"\u0911", U"v\u201a"},
    {U"\u0949", U"\u201a"},              {U"\u094b", U"ks"},                  {U"\u094c", U"kS"},
    {U"\u093e", U"k"},                   {U"\u0940", U"h"},                   {U"\u0941", U"q"},
    {U"\u0942", U"w"},                   {U"\u0943", U"`"},                   {U"\u0947", U"s"},
    {U"\u0948", U"S"},                   {U"\u0902", U"a"},                   {U"\u0901", U"\u00a1"},
    {U"\u0903", U"%"},                   {U"\u0945", U"W"},                   {U"\u093d", U"\u00b7"},
    {U"\u094d ", U"~ "},                 {U"\u094d", U"~"},                   {U"\u095c", U"\u221a"},
};
// clang-format on

} // namespace nursery
