// The game inside another site's page: the domain it reports to the game (the portal's, not
// its own), and the messages it exchanges with the page that frames it (docs/web.md). Pure
// functions, so that node can test them too; the page wires them to the window.
(function (root) {
  'use strict';

  function hostOf(address) {
    try { return new URL(address).hostname; } catch (e) { return ''; }
  }
  function originOf(address) {
    try { const o = new URL(address).origin; return o === 'null' ? '' : o; } catch (e) { return ''; }
  }

  // `where` is what the page knows of itself: { search, hostname, framed, ancestorOrigins,
  // referrer }. The ?domain= override first; inside a frame the top page's host, from
  // ancestorOrigins where the browser has it (its last entry is the top page), else from the
  // referrer (the framing page); a page opened directly gives its own host.
  function pageDomain(where) {
    const asked = new URLSearchParams(where.search || '').get('domain');
    if (asked) return asked;
    if (where.framed) {
      const ancestors = where.ancestorOrigins;
      if (ancestors && ancestors.length) {
        const top = hostOf(ancestors[ancestors.length - 1]);
        if (top) return top;
      }
      const referrer = hostOf(where.referrer || '');
      if (referrer) return referrer;
    }
    return where.hostname;
  }

  // The origin of the page that frames this one (ancestorOrigins' first entry, else the
  // referrer's), or '' when there is none or it cannot be known.
  function hostOrigin(where) {
    if (!where.framed) return '';
    const ancestors = where.ancestorOrigins;
    if (ancestors && ancestors.length) return originOf(ancestors[0]);
    return originOf(where.referrer || '');
  }

  // What the game tells its host, and what the host may ask of the game.
  const kEvents = ['ready', 'game-start', 'game-end', 'ad-break-start', 'ad-break-end'];
  const kCommands = ['pause', 'resume', 'mute', 'unmute'];

  // A host's message is { corvina: COMMAND }; the command, or null for anything else.
  function hostCommand(data) {
    if (data === null || typeof data !== 'object' || Array.isArray(data)) return null;
    const keys = Object.keys(data);
    if (keys.length !== 1 || keys[0] !== 'corvina') return null;
    return kCommands.indexOf(data.corvina) >= 0 ? data.corvina : null;
  }

  // The message that tells the host of an event, or null for a name that is none.
  function gameMessage(event) {
    return kEvents.indexOf(event) >= 0 ? { corvina: event } : null;
  }

  // A message's text for the log: short, whatever it holds.
  function describe(data) {
    let text;
    try { text = JSON.stringify(data); } catch (e) { text = String(data); }
    if (text === undefined) text = String(data);
    return text.length > 200 ? text.slice(0, 200) + '...' : text;
  }

  const api = { pageDomain, hostOrigin, hostCommand, gameMessage, describe, kEvents, kCommands };
  if (typeof module === 'object' && module.exports) module.exports = api;
  else root.corvinaEmbedding = api;
})(typeof window === 'object' ? window : this);
