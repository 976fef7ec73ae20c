// Keeps the site for visits with no network (sw.js), registered once the first screen is up so
// that it takes nothing from the first screen's start. A page opened from a file or from a host
// that is not secure has no service worker, and goes on without one.
export function keepSiteOffline(status) {
  if (!('serviceWorker' in navigator)) return;
  const register = () => {
    if (status.state !== 'waiting') return;
    window.removeEventListener('vidorazostate', register);
    navigator.serviceWorker.register('sw.js').catch((error) => {
      console.info(`Vidorazo: la página no se guarda para usarla sin conexión (${error.message})`);
    });
  };
  window.addEventListener('vidorazostate', register);
  register();
}
